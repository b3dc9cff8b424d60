#include "platform/audio_player/audio_player_device_profile.h"

#include <stdexcept>

namespace kestrix::platform {

AudioPlayerDeviceProfile AudioPlayerDeviceProfile::fromJson(const QJsonObject& json) {
  AudioPlayerDeviceProfile profile;
  const QJsonValue speaker = json.value(QLatin1String("speaker"));
  if (speaker.isUndefined()) return profile;
  if (!speaker.isBool()) throw std::invalid_argument("Audio player device profile: \"speaker\" takes a boolean");
  profile.speaker = speaker.toBool();
  return profile;
}

}  // namespace kestrix::platform
