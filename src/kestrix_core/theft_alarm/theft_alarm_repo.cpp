/*
 * Supplies the fixed list of alarm sounds, each an asset path paired with its display title.
 */
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"

namespace kestrix::core {

const QList<AlarmSound>& availableAlarmSounds() {
  // A function-local static, initialised once on first use, so every caller gets a reference to
  // the same list. Its order matters because the first entry is the sound of a new installation.
  static const QList<AlarmSound> sounds{
      {QStringLiteral("assets/audio/theft_alarm/alarm.mp3"), QStringLiteral("Alarm")},
      {QStringLiteral("assets/audio/theft_alarm/attention.mp3"), QStringLiteral("Attention")},
      {QStringLiteral("assets/audio/theft_alarm/cockpit.mp3"), QStringLiteral("Cockpit")},
      {QStringLiteral("assets/audio/theft_alarm/digital.mp3"), QStringLiteral("Digital")},
      {QStringLiteral("assets/audio/theft_alarm/dog.mp3"), QStringLiteral("Dog")},
      {QStringLiteral("assets/audio/theft_alarm/emergency.mp3"), QStringLiteral("Emergency")},
      {QStringLiteral("assets/audio/theft_alarm/police.mp3"), QStringLiteral("Police")},
      {QStringLiteral("assets/audio/theft_alarm/pulse.mp3"), QStringLiteral("Pulse")},
      {QStringLiteral("assets/audio/theft_alarm/toy_siren.mp3"), QStringLiteral("Toy Siren")},
      {QStringLiteral("assets/audio/theft_alarm/warning.mp3"), QStringLiteral("Warning")},
  };
  return sounds;
}

}  // namespace kestrix::core
