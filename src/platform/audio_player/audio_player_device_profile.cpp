/*
 * Reads the audio player's key of a device profile.
 */
#include "platform/audio_player/audio_player_device_profile.h"

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {

AudioPlayerDeviceProfile AudioPlayerDeviceProfile::fromJson(const QJsonObject& json) {
  AudioPlayerDeviceProfile profile;
  const QJsonValue speaker = json.value(QLatin1String("speaker"));
  // A missing key keeps speaker true; a value that is present but not a boolean, null included,
  // throws DeviceProfileError.
  if (speaker.isUndefined()) return profile;
  if (!speaker.isBool()) throw DeviceProfileError(QStringLiteral("speaker"), QStringLiteral("is not true or false"));
  profile.speaker = speaker.toBool();
  return profile;
}

}  // namespace kestrix::platform
