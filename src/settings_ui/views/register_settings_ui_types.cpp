/*
 * Registers, once per process, the C++ types of the QML module Kestrix.SettingsUi together with
 * the shared kit and the module's QML files. App-made objects are registered as uncreatable types,
 * the page model as creatable, and the menu and theme lookup as singletons built on first use.
 */
#include "settings_ui/views/register_settings_ui_types.h"

#include <QQmlEngine>
#include <mutex>

#include "settings_ui/theme/settings_theme_provider.h"
#include "settings_ui/views/cubit/settings_cubit.h"
#include "settings_ui/views/rating_page_model.h"
#include "settings_ui/views/settings_menu.h"
#include "settings_ui/views/settings_module_services.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::settings_ui {

void registerSettingsUiTypes() {
  static std::once_flag once;
  // `call_once` keeps registration to a single run even when several threads call at once.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.SettingsUi";
    // The shared kit is registered first because the settings types use its types.
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the App");
    // Uncreatable: QML may use the instances the App hands in but may not create its own, and gets
    // this message when it tries.
    qmlRegisterUncreatableType<SettingsCubit>(uri, 1, 0, "SettingsCubit", provided);
    qmlRegisterUncreatableType<SettingsModuleServices>(uri, 1, 0, "SettingsModuleServices", provided);
    // Reachable in QML only as an attached property, by way of the attached-properties
    // declaration.
    qmlRegisterUncreatableType<SettingsThemeProvider>(uri, 1, 0, "SettingsThemeProvider",
                                                      QStringLiteral("SettingsThemeProvider is an attached property"));
    qmlRegisterUncreatableType<SettingsThemeFactory>(uri, 1, 0, "SettingsThemeFactory", provided);
    // The only type here that QML pages create themselves.
    qmlRegisterType<RatingPageModel>(uri, 1, 0, "RatingPageModel");
    // Each singleton is built by its callback when first used in an engine, and the engine owns
    // the returned object.
    qmlRegisterSingletonType<SettingsMenu>(uri, 1, 0, "SettingsMenu",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsMenu; });
    qmlRegisterSingletonType<SettingsThemes>(uri, 1, 0, "SettingsThemes",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new SettingsThemes; });
    // Adds the module's QML files from this resource folder under the same URI.
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/SettingsUi"));
  });
}

}  // namespace kestrix::settings_ui
