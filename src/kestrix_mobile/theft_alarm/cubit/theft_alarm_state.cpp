/*
 * Builds successor states field by field, and converts the persisted part, the PIN and the
 * selected sound, to and from JSON. fromJson normalizes what it reads: a PIN in clear is protected
 * on the way in, one that cannot be checked is dropped, and a sound outside the catalogue falls
 * back to the first catalogue sound.
 */
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_state.h"

#include <QDebug>

#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/theft_alarm/protected_pin.h"

namespace kestrix::mobile {
namespace {

// The catalogue sound the snapshot names; a snapshot never chooses a sound file of its own.
core::AlarmSound safelyParseAlarmSound(const QJsonValue& value) {
  // Needs a non-empty catalogue, because its first entry is the fallback.
  const core::AlarmSound fallback = core::availableAlarmSounds().first();
  if (!value.isObject()) return fallback;
  try {
    const core::AlarmSound sound = core::AlarmSound::fromJson(value.toObject());
    // A well-formed sound that is not in the catalogue still falls back, so a snapshot cannot
    // select an arbitrary asset.
    return core::availableAlarmSounds().contains(sound) ? sound : fallback;
  } catch (const core::TypeException&) {
    return fallback;
  }
}

}  // namespace

TheftAlarmState TheftAlarmState::copyWith(Changes changes) const {
  // An unset optional keeps the old value, so a field can be replaced but never cleared; pin in
  // particular can go from absent to set, but never back.
  TheftAlarmState next = *this;
  if (changes.isEventSent) next.isEventSent = *changes.isEventSent;
  if (changes.isScreenLocked) next.isScreenLocked = *changes.isScreenLocked;
  if (changes.isEnabled) next.isEnabled = *changes.isEnabled;
  if (changes.sounds) next.sounds = *changes.sounds;
  if (changes.pin) next.pin = *changes.pin;
  if (changes.selectedSound) next.selectedSound = *changes.selectedSound;
  if (changes.isPinLocked) next.isPinLocked = *changes.isPinLocked;
  if (changes.hasPhoneMoved) next.hasPhoneMoved = *changes.hasPhoneMoved;
  if (changes.unavailable) next.unavailable = *changes.unavailable;
  return next;
}

QJsonObject TheftAlarmState::toJson() const {
  return {{QStringLiteral("selectedSound"), selectedSound.toJson()},
          {QStringLiteral("pin"), pin ? QJsonValue(*pin) : QJsonValue(QJsonValue::Null)}};
}

TheftAlarmState TheftAlarmState::fromJson(const QJsonObject& json) {
  TheftAlarmState state;
  const QJsonValue pin = json.value(QStringLiteral("pin"));
  if (pin.isString()) {
    const QString stored = pin.toString();
    // The clear form is tested first and protected on reading, so the state never holds a PIN in
    // clear.
    if (core::protected_pin::isClearPin(stored)) {
      state.pin = core::protected_pin::protect(stored);
    } else if (core::protected_pin::isProtected(stored)) {
      state.pin = stored;
    } else {
      // No entry could ever match it, and checking it could take minutes: the user sets a new one.
      qWarning("TheftAlarmState: the stored PIN cannot be checked and counts as none");
    }
  } else if (!pin.isNull() && !pin.isUndefined()) {
    throw core::TypeException(QStringLiteral("TheftAlarmState: \"pin\" is neither a string nor null"));
  }
  state.selectedSound = safelyParseAlarmSound(json.value(QStringLiteral("selectedSound")));
  return state;
}

}  // namespace kestrix::mobile
