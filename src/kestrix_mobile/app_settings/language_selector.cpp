/*
 * Opens the language sheet as a modal sheet and passes it the cubit, the localization scope and
 * the haptics as QML properties. It also registers the Kestrix.AppSettings QML module once per
 * process, after the support types it builds on.
 */
#include "kestrix_mobile/app_settings/language_selector.h"

#include <QColor>
#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/support/modal_sheet.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/haptics/qml_haptics.h"
#include "shared_ui/kit/qml_file_types.h"

namespace kestrix::mobile {

platform::Route* showLanguageSelector(QQuickItem* context, SettingsCubit& cubit,
                                      l10n::LocalizationScope& localization, platform::QmlHaptics& haptics) {
  // The event is tracked before the push, so it is counted even when pushModalSheet answers null
  // because no navigator is found.
  platform::trackEvent(QStringLiteral("LanguageSelectorOpened"), nlohmann::ordered_json::object());
  // The map keys name the sheet's QML properties. Each value is a QVariant that holds a pointer to
  // the caller's object, not a copy, which is why the objects must outlive the sheet.
  return pushModalSheet(context, QUrl(QStringLiteral("qrc:/Kestrix/AppSettings/LanguageSheet.qml")),
                        QStringLiteral("LanguageSelector"),
                        {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)},
                         {QStringLiteral("localization"), QVariant::fromValue(&localization)},
                         {QStringLiteral("haptics"), QVariant::fromValue(&haptics)}},
                        QColor::fromRgbF(0, 0, 0, 0.45f));
}

void registerAppSettingsTypes() {
  static std::once_flag once;
  // call_once stops repeated calls from registering the module's types and files a second time.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.AppSettings";
    registerSupportTypes(nullptr);
    qmlRegisterUncreatableType<SettingsCubit>(uri, 1, 0, "SettingsCubit", QStringLiteral("Provided by the app"));
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/AppSettings"));
  });
}

}  // namespace kestrix::mobile
