#pragma once

#include <QList>

#include "platform/system_volume/system_volume.h"

namespace kestrix::platform {

// A system volume for tests: it keeps the level like the phone does (starting at `level`),
// records every level set and every change of the indicator, and refuses levels outside
// 0..1 as the App's client does.
class RecordingSystemVolume final : public SystemVolume {
 public:
  explicit RecordingSystemVolume(double level = 0.5) : level_(level) {}

  // While set, every call fails with PlatformException, as when the host refuses.
  void setFails(bool fails) { fails_ = fails; }
  // While set, reading the level fails with PlatformException; setting it still works.
  void setReadFails(bool fails) { readFails_ = fails; }

  QCoro::Task<double> volume() override;
  QCoro::Task<> setVolume(double level) override;
  QCoro::Task<> setIndicatorShown(bool shown) override;

  double level() const { return level_; }
  // Every level set, oldest first.
  const QList<double>& levelsSet() const { return levelsSet_; }
  // Whether the system indicator shows; true until the App hides it.
  bool indicatorShown() const { return indicatorShown_; }

 private:
  void failIfSet() const;

  double level_;
  bool fails_ = false;
  bool readFails_ = false;
  bool indicatorShown_ = true;
  QList<double> levelsSet_;
};

}  // namespace kestrix::platform
