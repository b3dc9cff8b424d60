/*
 * Fakes the system volume in memory for tests, failing on request and logging each level set.
 */
#include "platform/system_volume/recording_system_volume.h"

#include "platform/channels/platform_exception.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {

QCoro::Task<double> RecordingSystemVolume::volume() {
  // The general failure is checked before the read-only one, so setFails wins when both are set.
  failIfSet();
  if (readFails_) throw PlatformException(QStringLiteral("error"), QStringLiteral("The system volume could not be read"));
  co_return level_;
}

QCoro::Task<> RecordingSystemVolume::setVolume(double level) {
  // An invalid level throws before failIfSet. No failing call changes the level or the log.
  checkVolumeLevel(level);
  failIfSet();
  level_ = level;
  levelsSet_.append(level);
  co_return;
}

QCoro::Task<> RecordingSystemVolume::setIndicatorShown(bool shown) {
  failIfSet();
  indicatorShown_ = shown;
  co_return;
}

void RecordingSystemVolume::failIfSet() const {
  if (fails_) throw PlatformException(QStringLiteral("error"), QStringLiteral("The system volume failed"));
}

}  // namespace kestrix::platform
