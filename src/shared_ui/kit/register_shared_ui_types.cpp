/*
 * Registers the kit's QML module once per process: navigation types, fonts, area types, the
 * KitEffects singleton and the module's QML files.
 */
#include "shared_ui/kit/register_shared_ui_types.h"

#include <QQmlEngine>
#include <mutex>

#include "platform/navigation/register_navigation_types.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_area_types.h"
#include "shared_ui/kit/render_capabilities.h"
#include "shared_ui/theme/kit_fonts.h"

namespace kestrix::shared_ui {
namespace {

constexpr const char* kUri = "Kestrix.SharedUi";
const QString kDirectory = QStringLiteral(":/Kestrix/SharedUi");

}  // namespace

QStringList sharedUiQmlFileTypes() { return qmlFileTypes(kDirectory); }

void registerSharedUiTypes() {
  // call_once makes repeated or concurrent calls do nothing after the first has run.
  static std::once_flag once;
  std::call_once(once, [] {
    platform::registerNavigationTypes();
    KitFonts::install();
    registerAreaTypes();
    qmlRegisterSingletonType<RenderCapabilities>(
        kUri, 1, 0, "KitEffects", [](QQmlEngine*, QJSEngine*) -> QObject* { return new RenderCapabilities; });
    registerQmlFileTypes(kUri, kDirectory);
  });
}

}  // namespace kestrix::shared_ui
