#pragma once

namespace kestrix::mobile {

// Makes the QML module Kestrix.TheftAlarm available: TheftAlarmFeature, TheftAlarmCubit,
// TheftAlarmTrigger, TheftAlarmPinEntry and TheftAlarmSoundPreview (provided, not
// creatable), the PinMode values, the singleton AlarmSoundL10n and every QML file under
// qrc:/Kestrix/TheftAlarm/ whose name starts with a capital letter. Registers the UI kit
// first. Later calls do nothing.
void registerTheftAlarmTypes();

}  // namespace kestrix::mobile
