#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_cubit.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_pin_entry.h"
#include "platform/async/clock.h"
#include "platform/async/shared_task.h"
#include "platform/audio_player/audio_player_factory.h"
#include "platform/haptics/haptic_feedback.h"
#include "platform/system_volume/system_volume.h"

namespace kestrix::platform {
class Route;
}

namespace kestrix::mobile {

// Runs the alarm when TheftAlarmCubit raises the PIN lock, whether or not the alarm's tile is
// on screen: if the phone moved, it reads the system volume, turns it to the maximum and plays
// the selected sound looped; then it opens the PIN page in check mode over the dashboard.
// The alarm lasts as long as the lock: the right PIN releases it, and so does the end of the
// signed-in session (TheftAlarmCubit); either way the sound stops, the user's volume and the
// system's volume indicator come back, and the page closes with nothing left pending.
// One alarm at a time: it owns the one alarm player and the saved volume.
// A lock raised while the dashboard is not on screen waits for it (the sound plays
// meanwhile); a lock raised with no PIN set is released at once and logged. It asks the
// phone whether it has a sound output when made and at each arming, so a phone without one
// says so before the user starts, and never arms silently.
class TheftAlarmTrigger : public QObject {
  Q_OBJECT

 public:
  struct Services {
    platform::AudioPlayerFactory& audioPlayers;
    platform::SystemVolume& systemVolume;
    platform::HapticFeedback& haptics;
    platform::Clock& clock = platform::Clock::system();
  };

  TheftAlarmTrigger(TheftAlarmCubit& cubit, Services services, QObject* parent = nullptr);
  ~TheftAlarmTrigger() override;

  // The dashboard's screens (a QML TheftAlarmScreens: openPinPage(entry) answers the route it
  // pushed) while the dashboard is on screen; a raised lock's PIN page opens now.
  Q_INVOKABLE void attach(QObject* screens);

  // A PIN entry in set mode owned by `owner`: a confirmed PIN becomes the alarm's PIN once it
  // is stored (the caller then closes its page). Key presses and shakes give haptic feedback.
  TheftAlarmPinEntry* createSetPinEntry(QObject* owner);

 private:
  void onState();
  void openPinPageIfPossible();
  void onChecked(bool result);
  void endAlarm();
  void giveFeedback(TheftAlarmPinEntry* entry);
  QCoro::Task<> turnVolumeUpAndPlay(QString assetPath);
  QCoro::Task<> resetVolumeBack(platform::SharedTask<std::optional<double>> saved);
  QCoro::Task<> checkSoundOutput();
  void disposePlayer();

  TheftAlarmCubit& cubit_;
  Services services_;
  bool wasPinLocked_ = false;
  bool wasEnabled_ = false;
  // A raised lock whose PIN page has not opened yet.
  bool pagePending_ = false;
  bool soundStarted_ = false;
  QPointer<QObject> screens_;
  QPointer<TheftAlarmPinEntry> entry_;
  QPointer<platform::Route> route_;
  std::unique_ptr<platform::AudioPlayer> player_;
  // The level read when the alarm started; nullopt inside when the read failed.
  std::optional<platform::SharedTask<std::optional<double>>> savedVolume_;
};

}  // namespace kestrix::mobile
