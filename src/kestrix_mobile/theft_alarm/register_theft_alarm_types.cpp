/*
 * Registers the theft alarm's C++ types, the PinMode enum, the AlarmSoundL10n singleton and the
 * module's QML files under a single URI. A once flag guards the whole registration, so repeated
 * calls do nothing.
 */
#include "kestrix_mobile/theft_alarm/register_theft_alarm_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/theft_alarm/alarm_sound_l10n.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_feature.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerTheftAlarmTypes() {
  static std::once_flag once;
  // std::call_once also serializes concurrent callers; if the lambda throws, the flag stays unset
  // and the next call runs it again.
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.TheftAlarm";
    // The UI kit's types are registered before this module's types and QML files.
    shared_ui::registerSharedUiTypes();
    const QString provided = QStringLiteral("Provided by the app's services");
    qmlRegisterUncreatableType<TheftAlarmFeature>(uri, 1, 0, "TheftAlarmFeature", provided);
    qmlRegisterUncreatableType<TheftAlarmCubit>(uri, 1, 0, "TheftAlarmCubit", provided);
    qmlRegisterUncreatableType<TheftAlarmTrigger>(uri, 1, 0, "TheftAlarmTrigger", provided);
    qmlRegisterUncreatableType<TheftAlarmPinEntry>(uri, 1, 0, "TheftAlarmPinEntry", provided);
    qmlRegisterUncreatableType<TheftAlarmSoundPreview>(uri, 1, 0, "TheftAlarmSoundPreview", provided);
    qmlRegisterUncreatableMetaObject(PinModeType::staticMetaObject, uri, 1, 0, "PinMode", QStringLiteral("An enum"));
    qmlRegisterSingletonType<AlarmSoundL10n>(
        uri, 1, 0, "AlarmSoundL10n", [](QQmlEngine*, QJSEngine*) -> QObject* { return new AlarmSoundL10n; });
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/TheftAlarm"));
  });
}

}  // namespace kestrix::mobile
