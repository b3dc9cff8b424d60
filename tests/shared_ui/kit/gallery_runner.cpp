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
#include <optional>
#include <vector>

#include "bottom_inset_faults.h"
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

// The bottom safe-area inset a scene is drawn with: its own, else the run's for a scene as high
// as a page, a sheet or a dialog of the phone (whose bottom is the screen's). Empty: the scene
// is not drawn in this run.
std::optional<int> bottomInsetOf(const GalleryEntry& entry, int runInset) {
  if (runInset == 0) return entry.bottomInset.value_or(0);
  if (entry.bottomInset) return *entry.bottomInset > 0 ? entry.bottomInset : std::nullopt;
  if (entry.size.height() >= 700) return runInset;
  return std::nullopt;
}

// Renders one scene on a main view with that bottom safe-area inset; answers the error text,
// empty on success. A control drawn inside the inset is one, and so is a list whose content,
// scrolled to its end, still ends inside it.
QString render(QQmlEngine& engine, SteppedAnimationDriver& animations, const GalleryEntry& entry, int bottomInset,
               const QDir& output, const QString& imports) {
  kestrix::platform::ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 0, 0, bottomInset));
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
  const auto play = [&animations](int frames) {
    for (int i = 0; i < frames; ++i) {
      animations.step(50);
      QCoreApplication::processEvents();
    }
  };
  play(10);
  QDeadlineTimer imagesLoaded(std::chrono::seconds(5));
  while (imageLoading(window.contentItem()) && !imagesLoaded.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents();
  const QImage image = window.grabWindow();
  if (image.isNull()) return QStringLiteral("nothing was drawn");
  // Quality 80 is zlib's fastest compression: the files are looked at, not kept, and each
  // run writes hundreds of them.
  constexpr int kFastPng = 80;
  if (!image.save(output.filePath(entry.name + QStringLiteral(".png")), nullptr, kFastPng)) {
    return QStringLiteral("the PNG was not written");
  }
  if (bottomInset == 0) return {};
  scrollListsToEnd(*window.contentItem());
  play(2);
  const QStringList inInset = bottomInsetFaults(*window.contentItem(), entry.size.height(), bottomInset);
  if (inInset.isEmpty()) return {};
  return QStringLiteral("in the bottom inset of %1: %2").arg(bottomInset).arg(inInset.join(QStringLiteral("; ")));
}

}  // namespace

int runGallery(int argc, char** argv, const GallerySetup& setup) {
  QGuiApplication app(argc, argv);
  bool insetRead = true;
  const int runInset = argc == 4 ? QByteArray(argv[3]).toInt(&insetRead) : 0;
  if ((argc != 3 && argc != 4) || !insetRead || runInset < 0) {
    std::fprintf(stderr, "usage: %s <output directory> <gallery directory> [<bottom inset>]\n", argv[0]);
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(output.path());
  // The layout values are read from the main view once: a phone-sized one, with the run's
  // bottom inset from the start (so `bottomPadding` is 0 with one, as on such a phone, and
  // otherwise keeps 24, also in the scenes that ask for an inset of their own).
  kestrix::platform::ScreenMetrics::instance().setViewSize(QSizeF(390, 844));
  kestrix::platform::ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 0, 0, runInset));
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
      const std::optional<int> bottomInset = bottomInsetOf(entry, runInset);
      if (!bottomInset) continue;
      error = render(engine, animations, entry, *bottomInset, output, imports);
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
