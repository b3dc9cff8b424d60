#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "kestrix_core/theft_alarm/data_models/alarm_sound.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"

namespace kestrix::mobile {

// Why the alarm cannot work on this phone: a part it lacks (asked of the phone when the
// alarm is made, or refused when used), or a motion watch that failed when armed.
enum class TheftAlarmUnavailable { none, noGyroscope, noSoundOutput, motionWatchFailed };

// The anti-theft alarm's state. Immutable; copyWith replaces the fields given. Only `pin`
// and `selectedSound` are persisted: {"selectedSound": {"assetPath", "title"}, "pin": text
// or null}.
struct TheftAlarmState {
  // "AppHiddenTheftAlarmEnabled" was sent since the last resume.
  bool isEventSent = false;
  // The host reported a device lock since the last resume.
  bool isScreenLocked = false;
  // The alarm is armed.
  bool isEnabled = false;
  // The sounds of the sounds page (the catalogue once the holder is made).
  QList<core::AlarmSound> sounds;
  // The PIN in protected form (core/theft_alarm/protected_pin.h), always one that can be
  // checked; absent until one is set.
  std::optional<QString> pin;
  core::AlarmSound selectedSound = core::availableAlarmSounds().first();
  // The alarm went off (or the locked phone was opened while armed): the PIN page must be
  // answered.
  bool isPinLocked = false;
  // Motion above the threshold was seen while armed and locked.
  bool hasPhoneMoved = false;
  // Why this phone cannot run the alarm. A part it lacks stays for the process; a failed
  // motion watch is cleared by the next arming or disarming.
  TheftAlarmUnavailable unavailable = TheftAlarmUnavailable::none;

  struct Changes {
    std::optional<bool> isEventSent;
    std::optional<bool> isScreenLocked;
    std::optional<bool> isEnabled;
    std::optional<QList<core::AlarmSound>> sounds;
    std::optional<QString> pin;
    std::optional<core::AlarmSound> selectedSound;
    std::optional<bool> isPinLocked;
    std::optional<bool> hasPhoneMoved;
    std::optional<TheftAlarmUnavailable> unavailable;
  };
  TheftAlarmState copyWith(Changes changes) const;

  // The holder emits every state, equal or not.
  bool operator==(const TheftAlarmState&) const = default;

  QJsonObject toJson() const;
  // Restores `pin` and `selectedSound`, every other field at its initial value. "pin" must
  // be a string or null (anything else throws); four digits in clear are taken as the PIN
  // and protected here; any other string that is not a protected form that can be checked
  // (protected_pin::isProtected) counts as no PIN. A "selectedSound" that is missing, unreadable or not a catalogue
  // sound gives the first catalogue sound.
  static TheftAlarmState fromJson(const QJsonObject& json);
};

}  // namespace kestrix::mobile
