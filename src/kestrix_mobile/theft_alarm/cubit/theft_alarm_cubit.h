#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_state.h"
#include "platform/async/broadcast.h"
#include "platform/channels/method_channel.h"
#include "platform/gyroscope/gyroscope.h"
#include "platform/lifecycle/app_lifecycle_state.h"
#include "platform/state/hydrated.h"

namespace kestrix::mobile {

// The anti-theft alarm's persisted state holder ("TheftAlarmCubit"; the PIN and the selected
// sound survive restarts). It answers the host's "deviceLocked" on the app channel, watches
// the gyroscope while armed, and on the return to the foreground after a lock while armed
// disarms itself, switches the dashboard to its tiles and raises the PIN lock, which
// TheftAlarmTrigger answers. The alarm belongs to the signed-in session that armed it from the
// dashboard: any account status but signed in disarms it and releases a raised lock. When
// made it asks the phone whether it has a gyroscope, so a phone without one says so before
// the user starts. One instance lives for the process.
class TheftAlarmCubit : public platform::HydratedCubit<TheftAlarmState> {
  Q_OBJECT
  Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY stateChanged)
  Q_PROPERTY(bool isPinSet READ isPinSet NOTIFY stateChanged)
  Q_PROPERTY(bool isPinLocked READ isPinLocked NOTIFY stateChanged)
  // The sounds page's rows (the catalogue, set at creation) and the selected sound, each
  // {"assetPath", "title"}.
  Q_PROPERTY(QVariantList sounds READ sounds CONSTANT)
  Q_PROPERTY(QVariantMap selectedSound READ selectedSound NOTIFY stateChanged)
  // Why the alarm cannot work on this phone: "", "noGyroscope", "noSoundOutput" or
  // "motionWatchFailed".
  Q_PROPERTY(QString unavailable READ unavailable NOTIFY stateChanged)
  // False once the phone is known to lack a gyroscope or a sound output: nothing may start
  // that would end in arming.
  Q_PROPERTY(bool canArm READ canArm NOTIFY stateChanged)

 public:
  using Base = platform::HydratedCubit<TheftAlarmState>;
  static constexpr auto kStorageName = "TheftAlarmCubit";
  // A rotation faster than this about any axis (rad/s, strictly) is a movement.
  static constexpr double kMovementThreshold = 1.0;
  static constexpr std::chrono::milliseconds kSamplingPeriod{200};

  struct Services {
    // The app channel ("<application identifier>/channel").
    platform::MethodChannel appChannel;
    // The application lifecycle stream (applicationStateObserver().stream()).
    platform::Broadcast<platform::AppLifecycleState>& lifecycle;
    platform::Gyroscope& gyroscope;
    // Whose status decides whether the alarm may stay armed or locked.
    core::AccountRepository& accounts;
  };

  TheftAlarmCubit(core::TheftAlarmRepo& repo, DashboardRootCubit& root, Services services,
                  platform::SnapshotStore* store = nullptr, QObject* parent = nullptr);
  ~TheftAlarmCubit() override;

  bool isEnabled() const { return state().isEnabled; }
  bool isPinSet() const { return state().pin.has_value(); }
  bool isPinLocked() const { return state().isPinLocked; }
  QVariantList sounds() const;
  QVariantMap selectedSound() const;
  QString unavailable() const;
  bool canArm() const;

  // Arms or disarms; arming starts the motion watch, disarming stops it. Arming is refused
  // while canArm() is false.
  Q_INVOKABLE void toggle(bool enabled);
  // Keeps the protected form of `digits` (four digits) as the PIN, replacing any other, once
  // it is stored: until then, and for good when it cannot be stored (thrown), the PIN before
  // it stays in force.
  QCoro::Task<> setPin(QString digits);
  // Whether `entry` is the PIN; false while none is set. The derivation runs on a worker
  // thread, so no check holds up the UI, however many rounds the stored form names.
  QCoro::Task<bool> pinMatches(const QString& entry) const;
  void selectSound(const core::AlarmSound& sound);
  // The QML form: one of `sounds`.
  Q_INVOKABLE void selectSound(const QVariantMap& sound);
  // Ends the PIN lock: isPinLocked and hasPhoneMoved false in one change.
  Q_INVOKABLE void releaseTheftLock();
  // This phone has no sound output for the alarm: disarms, says why and arms no more.
  void reportSoundOutputUnavailable();
  // Sends "AppHiddenTheftAlarmEnabled" once per stay in the background while armed.
  void trySentEvent(platform::AppLifecycleState lifecycleState);

  void close() override;

 private:
  void onLifecycle(platform::AppLifecycleState lifecycleState);
  void requestTheftLockIfNeeded();
  void endWithSession();
  void watchMotion();
  void stopMotionWatch();
  void onRotation(double x, double y, double z);
  void stopWithReason(TheftAlarmUnavailable reason);
  QCoro::Task<> checkGyroscope();

  core::TheftAlarmRepo& repo_;
  DashboardRootCubit& root_;
  Services services_;
  std::unique_ptr<platform::RotationRates> rotationRates_;
  // Readings stopped and not yet ended.
  std::shared_ptr<platform::RotationRates> stoppedRates_;
};

}  // namespace kestrix::mobile
