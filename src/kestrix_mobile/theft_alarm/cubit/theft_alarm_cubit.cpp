/*
 * Drives the anti-theft alarm from host calls, lifecycle changes, account status and gyroscope
 * readings, and turns each event into a new TheftAlarmState emitted through the hydrated base.
 * Arming through toggle opens a RotationRates stream, whose reading, unavailable and failed
 * signals feed onRotation and stopWithReason. A host "deviceLocked" call sets isScreenLocked; the
 * next resume turns an armed, locked state into a PIN lock and stops the watch. stopMotionWatch is
 * the one path that ends a stream: it moves the stream from rotationRates_ into stoppedRates_ and
 * drops it later from the event loop. Callbacks that can arrive late check isClosed or a QPointer
 * before they emit.
 */
#include "kestrix_mobile/theft_alarm/cubit/theft_alarm_cubit.h"

#include <QDebug>
#include <QPointer>
#include <cmath>

#include "kestrix_core/theft_alarm/protected_pin.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/async/run_in_thread_pool.h"
#include "platform/gyroscope/rotation_rates.h"

namespace kestrix::mobile {

using State = TheftAlarmState;
using platform::AppLifecycleState;

namespace {

QVariantMap soundMap(const core::AlarmSound& sound) {
  return {{QStringLiteral("assetPath"), sound.assetPath}, {QStringLiteral("title"), sound.title}};
}

bool beyondThreshold(double rate) { return std::abs(rate) > TheftAlarmCubit::kMovementThreshold; }

}  // namespace

TheftAlarmCubit::TheftAlarmCubit(core::TheftAlarmRepo& repo, DashboardRootCubit& root, Services services,
                                 platform::SnapshotStore* store, QObject* parent)
    : Base(QString::fromLatin1(kStorageName), State{}, store, parent),
      repo_(repo),
      root_(root),
      services_(std::move(services)) {
  // Equal states are emitted as well, so a repeated deviceLocked, or the two emissions on each
  // resume, still reach listeners.
  setEmitsEqualStates(true);
  services_.appChannel.setMethodCallHandler(
      [this](platform::MethodCall call) -> QCoro::Task<platform::EncodableValue> {
        // Calls that come after close, and calls with any other method name, get the same empty
        // reply and change nothing.
        if (call.method == QLatin1String("deviceLocked") && !isClosed()) {
          emitState(state().copyWith({.isScreenLocked = true}));
        }
        co_return platform::EncodableValue();
      });
  services_.lifecycle.listen(this, [this](const AppLifecycleState& lifecycleState) { onLifecycle(lifecycleState); });
  services_.accounts.listenStatus(this, [this](core::AuthStatus status) {
    // endWithSession returns early when nothing is armed or locked, so most status changes emit
    // nothing.
    if (status != core::AuthStatus::authenticated) endWithSession();
  });
  // The catalogue is set only here; the sounds property is declared CONSTANT and relies on it
  // never changing afterwards.
  emitState(state().copyWith({.sounds = core::availableAlarmSounds()}));
  // Started without being awaited, so its answer may come after the holder is gone; checkGyroscope
  // guards against that with a QPointer.
  detach(checkGyroscope(), QStringLiteral("gyroscope check"));
}

// The handler's lambda captures this, so it is removed before destruction; a later call then
// cannot reach a destroyed holder.
TheftAlarmCubit::~TheftAlarmCubit() { services_.appChannel.setMethodCallHandler({}); }

QVariantList TheftAlarmCubit::sounds() const {
  QVariantList rows;
  for (const core::AlarmSound& sound : state().sounds) rows.append(soundMap(sound));
  return rows;
}

QVariantMap TheftAlarmCubit::selectedSound() const { return soundMap(state().selectedSound); }

QString TheftAlarmCubit::unavailable() const {
  switch (state().unavailable) {
    case TheftAlarmUnavailable::none:
      return {};
    case TheftAlarmUnavailable::noGyroscope:
      return QStringLiteral("noGyroscope");
    case TheftAlarmUnavailable::noSoundOutput:
      return QStringLiteral("noSoundOutput");
    case TheftAlarmUnavailable::motionWatchFailed:
      return QStringLiteral("motionWatchFailed");
  }
  // Reached only for a value outside the enum's four cases, which reads as an empty string, like
  // none.
  return {};
}

// A failed motion watch does not block arming; only a missing gyroscope or sound output does.
bool TheftAlarmCubit::canArm() const {
  return state().unavailable != TheftAlarmUnavailable::noGyroscope &&
         state().unavailable != TheftAlarmUnavailable::noSoundOutput;
}

void TheftAlarmCubit::toggle(bool enabled) {
  if (enabled && !canArm()) {
    qWarning("TheftAlarmCubit: this phone cannot run the alarm; it stays disarmed");
    return;
  }
  // What the phone lacks stays known; a failed watch is tried again.
  const TheftAlarmUnavailable reason = canArm() ? TheftAlarmUnavailable::none : state().unavailable;
  emitState(state().copyWith({.isEnabled = enabled, .unavailable = reason}));
  if (enabled) {
    watchMotion();
  } else {
    stopMotionWatch();
  }
}

QCoro::Task<> TheftAlarmCubit::setPin(QString digits) {
  const QString pin = core::protected_pin::protect(digits);
  // The task is made before it is awaited: GCC 12 destroys a temporary argument of an awaited
  // call twice.
  QCoro::Task<> stored = emitOnceStored([pin](const State& current) { return current.copyWith({.pin = pin}); });
  co_await std::move(stored);
}

QCoro::Task<bool> TheftAlarmCubit::pinMatches(const QString& entry) const {
  // Without a stored PIN every entry fails at once, and the thread pool is never used.
  if (!state().pin) return []() -> QCoro::Task<bool> { co_return false; }();
  // The stored form and the entry are captured by value, so the worker never reads the state,
  // which may change while it runs.
  return platform::runInThreadPool([stored = *state().pin, entry] { return core::protected_pin::matchesOnBorrowedThread(stored, entry); });
}

void TheftAlarmCubit::selectSound(const core::AlarmSound& sound) { emitState(state().copyWith({.selectedSound = sound})); }

void TheftAlarmCubit::selectSound(const QVariantMap& sound) {
  const core::AlarmSound chosen{sound.value(QStringLiteral("assetPath")).toString(),
                                sound.value(QStringLiteral("title")).toString()};
  // Only a sound equal to a catalogue entry can be selected, so QML cannot point the alarm at an
  // arbitrary asset path.
  if (!state().sounds.contains(chosen)) {
    qWarning("TheftAlarmCubit: a sound outside the catalogue was not selected");
    return;
  }
  selectSound(chosen);
}

void TheftAlarmCubit::releaseTheftLock() {
  // Both flags clear in one emission, so no listener sees the lock released while hasPhoneMoved is
  // still true.
  emitState(state().copyWith({.isPinLocked = false, .hasPhoneMoved = false}));
}

void TheftAlarmCubit::reportSoundOutputUnavailable() { stopWithReason(TheftAlarmUnavailable::noSoundOutput); }

void TheftAlarmCubit::trySentEvent(AppLifecycleState lifecycleState) {
  // Only the inactive state counts, and isEventSent limits the event to one until the next resume
  // clears that flag.
  if (lifecycleState != AppLifecycleState::inactive || !state().isEnabled || state().isEventSent) return;
  platform::trackEvent(QStringLiteral("AppHiddenTheftAlarmEnabled"), nlohmann::ordered_json::object());
  emitState(state().copyWith({.isEventSent = true}));
}

void TheftAlarmCubit::close() {
  stopMotionWatch();
  Base::close();
}

void TheftAlarmCubit::onLifecycle(AppLifecycleState lifecycleState) {
  if (isClosed()) return;
  trySentEvent(lifecycleState);
  // The event check above runs for every lifecycle state; the steps below run only on resumed.
  if (lifecycleState != AppLifecycleState::resumed) return;
  // This must run before isScreenLocked is cleared, because it depends on the flag that
  // deviceLocked set.
  requestTheftLockIfNeeded();
  emitState(state().copyWith({.isScreenLocked = false}));
  // Kept as a separate emission, so listeners see two changes on each resume.
  emitState(state().copyWith({.isEventSent = false}));
}

void TheftAlarmCubit::requestTheftLockIfNeeded() {
  // The PIN lock is raised only on a resume that follows a lock reported while armed.
  if (!state().isEnabled || !state().isScreenLocked) return;
  // The dashboard is switched to its areas only when it shows something else, which avoids an
  // extra emission.
  if (root_.state() != DashboardRootState::areas) root_.emitState(DashboardRootState::areas);
  // Disarming and locking happen in one change, so the state is never armed and PIN-locked
  // together.
  emitState(state().copyWith({.isEnabled = false, .isPinLocked = true}));
  stopMotionWatch();
}

// Signing out (or deleting the account) takes away the dashboard, and with it the tile that
// armed the alarm and the PIN page that stops it: the alarm ends with the session rather than
// go off, or sound on, where nobody can answer it.
void TheftAlarmCubit::endWithSession() {
  if (isClosed()) return;
  const State& current = state();
  // When nothing is armed, locked or moved there is nothing to end, and no state is emitted.
  if (!current.isEnabled && !current.isPinLocked && !current.hasPhoneMoved) return;
  stopMotionWatch();
  emitState(current.copyWith({.isEnabled = false, .isPinLocked = false, .hasPhoneMoved = false}));
}

void TheftAlarmCubit::watchMotion() {
  // Any earlier stream is stopped first, so at most one stream is ever connected.
  stopMotionWatch();
  // Dropping the stream that was just stopped ends it before rotationRates() opens the new one;
  // its queued reset then finds a different pointer, or none, and changes nothing.
  stoppedRates_.reset();
  rotationRates_ = services_.gyroscope.rotationRates(kSamplingPeriod);
  platform::RotationRates* rates = rotationRates_.get();
  connect(rates, &platform::RotationRates::reading, this,
          [this](const platform::RotationRate& rate) { onRotation(rate.x, rate.y, rate.z); });
  connect(rates, &platform::RotationRates::unavailable, this,
          [this] { stopWithReason(TheftAlarmUnavailable::noGyroscope); });
  connect(rates, &platform::RotationRates::failed, this, [this](const platform::PlatformException& error) {
    qWarning().noquote() << "TheftAlarmCubit: the motion watch failed:" << error.what();
    stopWithReason(TheftAlarmUnavailable::motionWatchFailed);
  });
}

// The readings may be stopped from one of their own signals, so they end from the event
// loop; nothing they still send reaches this holder. A new watch ends them first, so that
// the phone hears the old readings' end before the new ones begin.
void TheftAlarmCubit::stopMotionWatch() {
  if (!rotationRates_) return;
  // Removes every connection from the stream to this holder, so readings already queued never
  // reach onRotation.
  rotationRates_->disconnect(this);
  // Ownership moves to a shared pointer, so the queued lambda can tell through a weak pointer
  // whether this is still the stream waiting to end.
  stoppedRates_ = std::shared_ptr<platform::RotationRates>(rotationRates_.release());
  QMetaObject::invokeMethod(
      this, [this, stopped = std::weak_ptr<platform::RotationRates>(stoppedRates_)] {
        // The reset happens only if no newer stream was stopped in the meantime. Example: A is
        // stopped, then B is started and stopped before the queue runs; A's lambda finds B and
        // leaves it.
        if (stoppedRates_ == stopped.lock()) stoppedRates_.reset();
      },
      Qt::QueuedConnection);
}

void TheftAlarmCubit::onRotation(double x, double y, double z) {
  // Readings count only while armed and after the host has reported a lock.
  if (isClosed() || !state().isEnabled || !state().isScreenLocked) return;
  // Example: x = -1.2 rad/s exceeds the threshold through abs, while exactly 1.0 does not.
  if (!beyondThreshold(x) && !beyondThreshold(y) && !beyondThreshold(z)) return;
  emitState(state().copyWith({.hasPhoneMoved = true}));
  // One movement is enough; stopping the watch keeps further readings from emitting again.
  stopMotionWatch();
}

// The phone is asked, not the readings started: a phone without a gyroscope shows why
// before anyone arms. When it cannot be asked, the first arming finds out.
QCoro::Task<> TheftAlarmCubit::checkGyroscope() {
  // The coroutine may resume after the holder is destroyed; the guard turns that case into a
  // no-op.
  QPointer<TheftAlarmCubit> self(this);
  // The reference is taken out of services_ before suspending, so the awaited call does not go
  // through this.
  platform::Gyroscope& gyroscope = services_.gyroscope;
  // Defaults to present, so a failed query leaves arming allowed, and the stream's unavailable
  // signal decides at the first arming.
  bool present = true;
  try {
    present = co_await gyroscope.isAvailable();
  } catch (const std::exception& error) {
    qWarning().noquote() << "TheftAlarmCubit: could not ask whether the phone has a gyroscope:" << error.what();
  }
  if (!present && self) self->stopWithReason(TheftAlarmUnavailable::noGyroscope);
}

void TheftAlarmCubit::stopWithReason(TheftAlarmUnavailable reason) {
  // Signals from a stream or from the gyroscope check may arrive after close, and then change
  // nothing.
  if (isClosed()) return;
  stopMotionWatch();
  // Replaces any earlier reason; canArm turns false only for noGyroscope and noSoundOutput.
  emitState(state().copyWith({.isEnabled = false, .unavailable = reason}));
}

}  // namespace kestrix::mobile
