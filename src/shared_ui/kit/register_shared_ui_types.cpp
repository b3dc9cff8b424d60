#include "shared_ui/kit/register_shared_ui_types.h"

#include <QDir>
#include <QQmlEngine>
#include <QUrl>
#include <mutex>

#include "platform/navigation/register_navigation_types.h"
#include "shared_ui/kit/register_area_types.h"
#include "shared_ui/kit/render_capabilities.h"
#include "shared_ui/theme/kit_fonts.h"

namespace kestrix::shared_ui {
namespace {

constexpr const char* kUri = "Kestrix.SharedUi";

QStringList findQmlFileTypes() {
  QStringList types;
  const QDir dir(QStringLiteral(":/Kestrix/SharedUi"));
  for (const QString& file : dir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name)) {
    if (file.isEmpty() || !file.front().isUpper()) continue;
    types.append(file.chopped(4));
  }
  return types;
}

}  // namespace

QStringList sharedUiQmlFileTypes() { return findQmlFileTypes(); }

void registerSharedUiTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::registerNavigationTypes();
    KitFonts::install();
    registerAreaTypes();
    qmlRegisterSingletonType<RenderCapabilities>(
        kUri, 1, 0, "KitEffects", [](QQmlEngine*, QJSEngine*) -> QObject* { return new RenderCapabilities; });
    for (const QString& type : findQmlFileTypes()) {
      const QUrl url(QStringLiteral("qrc:/Kestrix/SharedUi/%1.qml").arg(type));
      qmlRegisterType(url, kUri, 1, 0, qPrintable(type));
    }
  });
}

}  // namespace kestrix::shared_ui
