#include "gallery_runner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "gallery_entry.h"
#include "stepped_animation_driver.h"
#include "l10n/localization_scope.h"
#include "platform/navigation/screen_metrics.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace {

constexpr char kSceneTemplate[] = R"(import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
%4
Rectangle {
    width: %1
    height: %2
    color: "#9E9E9E"
    %3
}
)";

// Whether an image of the tree under `item` is still loading (asynchronous images finish on
// another thread, after the scene's first frames).
bool imageLoading(const QQuickItem* item) {
  constexpr int kLoading = 2;  // Image.Loading
  if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return imageLoading(child); });
}

// Renders one scene; answers the error text, empty on success.
QString render(QQmlEngine& engine, SteppedAnimationDriver& animations, const GalleryEntry& entry, const QDir& output,
               const QString& imports) {
  kestrix::platform::ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 0, 0, entry.bottomInset));
  QQmlComponent component(&engine);
  if (entry.file.isValid()) {
    component.loadUrl(entry.file);
  } else {
    const QString scene = QString::fromLatin1(kSceneTemplate)
                              .arg(entry.size.width())
                              .arg(entry.size.height())
                              .arg(entry.object, imports);
    component.setData(scene.toUtf8(), QUrl(QStringLiteral("qrc:/gallery/%1.qml").arg(entry.name)));
  }
  std::unique_ptr<QObject> object(component.create());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (!item) return component.errorString().isEmpty() ? QStringLiteral("not an item") : component.errorString();
  QQuickWindow window;
  window.resize(entry.size);
  item->setSize(entry.size);
  item->setParentItem(window.contentItem());
  window.show();
  for (int i = 0; i < 10; ++i) {
    animations.step(50);
    QCoreApplication::processEvents();
  }
  QDeadlineTimer imagesLoaded(std::chrono::seconds(5));
  while (imageLoading(window.contentItem()) && !imagesLoaded.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  const QImage image = window.grabWindow();
  if (image.isNull()) return QStringLiteral("nothing was drawn");
  if (!image.save(output.filePath(entry.name + QStringLiteral(".png")))) return QStringLiteral("the PNG was not written");
  return {};
}

}  // namespace

int runGallery(int argc, char** argv, const GallerySetup& setup) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output directory> <gallery directory>\n", argv[0]);
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  // The layout values are read from the main view once: a phone-sized one, without insets
  // unless a scene asks for a bottom inset (for SafeArea; `bottomPadding` keeps the value
  // of the first scene that reads it, 24 when that one has no inset).
  kestrix::platform::ScreenMetrics::instance().setViewSize(QSizeF(390, 844));
  kestrix::shared_ui::registerSharedUiTypes();
  if (setup.registerTypes) setup.registerTypes();

  SteppedAnimationDriver animations;
  animations.install();
  QQmlEngine engine;
  kestrix::l10n::LocalizationScope english(QStringLiteral("en"));
  kestrix::l10n::LocalizationScope rightToLeft(QStringLiteral("ar"));
  engine.rootContext()->setContextProperty(QStringLiteral("l10n"), &english);
  engine.rootContext()->setContextProperty(QStringLiteral("l10nRtl"), &rightToLeft);
  // Every language by its code, for scenes that set one text side by side in each.
  std::vector<std::unique_ptr<kestrix::l10n::LocalizationScope>> scopes;
  QVariantMap languages;
  for (const QString& code : english.supportedLanguages()) {
    scopes.push_back(std::make_unique<kestrix::l10n::LocalizationScope>(code));
    languages.insert(code, QVariant::fromValue<QObject*>(scopes.back().get()));
  }
  engine.rootContext()->setContextProperty(QStringLiteral("l10nByLanguage"), languages);
  if (setup.prepareEngine) setup.prepareEngine(engine);
  QString imports;
  for (const QString& module : setup.imports) imports += QStringLiteral("import ") + module + QLatin1Char('\n');

  int passed = 0;
  int failed = 0;
  QSet<QString> names;
  for (const GalleryEntry& entry : readGalleries(QString::fromLocal8Bit(argv[2]))) {
    QString error;
    if (entry.name.isEmpty() || (entry.object.isEmpty() && !entry.file.isValid())) {
      error = QStringLiteral("malformed entry");
    } else if (names.contains(entry.name)) {
      error = QStringLiteral("the name is used twice");
    } else {
      names.insert(entry.name);
      error = render(engine, animations, entry, output, imports);
    }
    if (error.isEmpty()) {
      ++passed;
      std::printf("rendered %s\n", qPrintable(entry.name));
    } else {
      ++failed;
      std::printf("FAILED %s (%s): %s\n", qPrintable(entry.name), qPrintable(entry.origin), qPrintable(error));
    }
    engine.clearComponentCache();
  }
  std::printf("screenshots in %s\n%d passed, %d failed\n", qPrintable(output.absolutePath()), passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
