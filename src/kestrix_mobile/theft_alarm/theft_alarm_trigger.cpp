/*
 * Watches TheftAlarmCubit's state and turns each change into alarm effects. onState compares the
 * new state with wasEnabled_ and wasPinLocked_ to find arming, locking and releasing edges. A lock
 * edge may start the looped sound and sets pagePending_; openPinPageIfPossible pushes the
 * check-mode page once screens are attached. A release runs endAlarm, which puts the volume back,
 * disposes of the player and removes the page. The saved volume is a SharedTask, so the raise and
 * the later put-back await the same single read.
 */
#include "kestrix_mobile/theft_alarm/theft_alarm_trigger.h"

#include <QDebug>
#include <QVariant>

#include "platform/async/detach.h"
#include "platform/channels/unavailable_exception.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"

namespace kestrix::mobile {
namespace {

// The system volume, or nullopt when it cannot be read.
QCoro::Task<std::optional<double>> readVolume(platform::SystemVolume& volume) {
  // Any std::exception from the platform becomes nullopt, so the tasks that await the level never
  // throw for a failed read.
  try {
    co_return co_await volume.volume();
  } catch (const std::exception& error) {
    qWarning().noquote() << "TheftAlarmTrigger: the system volume could not be read:" << error.what();
    co_return std::nullopt;
  }
}

}  // namespace

TheftAlarmTrigger::TheftAlarmTrigger(TheftAlarmCubit& cubit, Services services, QObject* parent)
    : QObject(parent), cubit_(cubit), services_(services) {
  // Starting from the current state means a lock or arming already present is not taken as a new
  // edge; attach picks up a lock that is already raised.
  wasPinLocked_ = cubit_.state().isPinLocked;
  wasEnabled_ = cubit_.state().isEnabled;
  connect(&cubit_, &TheftAlarmCubit::stateChanged, this, &TheftAlarmTrigger::onState);
  detach(checkSoundOutput(), QStringLiteral("alarm sound output check"));
}

TheftAlarmTrigger::~TheftAlarmTrigger() { disposePlayer(); }

void TheftAlarmTrigger::attach(QObject* screens) {
  screens_ = screens;
  // A lock raised earlier with no page open still needs its page when the dashboard arrives,
  // though no sound starts for it.
  if (cubit_.state().isPinLocked && !entry_) pagePending_ = true;
  openPinPageIfPossible();
}

TheftAlarmPinEntry* TheftAlarmTrigger::createSetPinEntry(QObject* owner) {
  // The keeper forwards to cubit_.setPin, and the entry belongs to owner, not to this trigger.
  auto* entry = new TheftAlarmPinEntry([this](const QString& pin) { return cubit_.setPin(pin); }, services_.clock, owner);
  giveFeedback(entry);
  return entry;
}

void TheftAlarmTrigger::onState() {
  const TheftAlarmState& state = cubit_.state();
  // These are edges, not levels. Example: wasPinLocked_ false and isPinLocked true gives locked
  // true and released false, and the same state seen again gives both false.
  const bool armed = state.isEnabled && !wasEnabled_;
  const bool locked = state.isPinLocked && !wasPinLocked_;
  const bool released = !state.isPinLocked && wasPinLocked_;
  wasEnabled_ = state.isEnabled;
  wasPinLocked_ = state.isPinLocked;
  if (armed) detach(checkSoundOutput(), QStringLiteral("alarm sound output check"));
  if (released) endAlarm();
  if (!locked) return;
  // With no PIN there is nothing for the check-mode page to match, so the lock is released here
  // and no sound or page starts.
  if (!state.pin) {
    qWarning("TheftAlarmTrigger: the lock was raised with no PIN set and is released");
    cubit_.releaseTheftLock();
    return;
  }
  // endAlarm reads this to decide whether to put the volume back.
  soundStarted_ = state.hasPhoneMoved;
  if (state.hasPhoneMoved) detach(turnVolumeUpAndPlay(state.selectedSound.assetPath), QStringLiteral("alarm sound"));
  pagePending_ = true;
  openPinPageIfPossible();
}

void TheftAlarmTrigger::openPinPageIfPossible() {
  // The page opens only for a pending lock, with attached screens and no page already open;
  // otherwise attach or the route's completion tries again.
  if (!pagePending_ || !screens_ || entry_) return;
  auto* entry = new TheftAlarmPinEntry([this](const QString& digits) { return cubit_.pinMatches(digits); },
                                       services_.clock, this);
  connect(entry, &TheftAlarmPinEntry::checked, this, &TheftAlarmTrigger::onChecked);
  giveFeedback(entry);
  QVariant route;
  // openPinPage is called by name on the QML object, and its QVariant answer must hold a
  // platform::Route, or the page counts as not opened.
  QMetaObject::invokeMethod(screens_, "openPinPage", Q_RETURN_ARG(QVariant, route),
                            Q_ARG(QVariant, QVariant::fromValue<QObject*>(entry)));
  auto* pushed = qobject_cast<platform::Route*>(route.value<QObject*>());
  if (!pushed) {
    qWarning("TheftAlarmTrigger: the PIN page could not open; it opens with the dashboard");
    // pagePending_ stays set, so the next attach tries again.
    entry->deleteLater();
    return;
  }
  pagePending_ = false;
  entry_ = entry;
  route_ = pushed;
  // The page is left only through the right PIN.
  pushed->setWillPop([] { return false; });
  // Should the page go another way (the dashboard leaves the screen), the lock stays raised
  // and its page opens again with the dashboard.
  connect(pushed, &platform::Route::completed, this, [this, entry] {
    // Comparing entries ignores completion of an older page, after endAlarm or once a newer page
    // has taken its place.
    if (entry_ != entry) return;
    entry_ = nullptr;
    entry->deleteLater();
    // Only a lock that is still raised asks for the page again.
    pagePending_ = cubit_.state().isPinLocked;
  });
}

void TheftAlarmTrigger::onChecked(bool result) {
  // A miss needs nothing here: the entry itself shakes and clears.
  if (result) cubit_.releaseTheftLock();
}

// The lock was released, by the right PIN or by the end of the session.
void TheftAlarmTrigger::endAlarm() {
  pagePending_ = false;
  // The volume goes back only if this alarm raised it. savedVolume_ may still be reading, and
  // resetVolumeBack awaits it.
  if (soundStarted_ && savedVolume_) {
    detach(resetVolumeBack(*savedVolume_), QStringLiteral("alarm volume reset"));
  }
  soundStarted_ = false;
  savedVolume_.reset();
  disposePlayer();
  // entry_ is cleared before the route is removed, so that route's completed handler sees another
  // entry and does not ask for the page again.
  TheftAlarmPinEntry* entry = entry_;
  entry_ = nullptr;
  if (route_) {
    // With no navigator found for the page, nothing is removed.
    if (platform::Navigator* navigator = platform::Navigator::of(route_->page())) navigator->removeRoute(route_);
  }
  route_ = nullptr;
  // Deferred deletion lets any signal the entry is still emitting finish first.
  if (entry) entry->deleteLater();
}

void TheftAlarmTrigger::giveFeedback(TheftAlarmPinEntry* entry) {
  connect(entry, &TheftAlarmPinEntry::changed, this, [this] {
    // changed fires on every digit, deletion, clear and switch to the second entry, and each one
    // gives a light tap.
    detach(services_.haptics.perform(platform::HapticKind::LightImpact), QStringLiteral("PIN key feedback"));
  });
  connect(entry, &TheftAlarmPinEntry::shake, this, [this] {
    detach(services_.haptics.perform(platform::HapticKind::Vibrate), QStringLiteral("PIN shake feedback"));
  });
}

QCoro::Task<> TheftAlarmTrigger::turnVolumeUpAndPlay(QString assetPath) {
  // Any earlier player is disposed of first, so only one alarm player exists.
  disposePlayer();
  player_ = services_.audioPlayers.create();
  QPointer<platform::AudioPlayer> player = player_.get();
  // The indicator is hidden before the level changes, so raising the level shows no indicator.
  detach(services_.systemVolume.setIndicatorShown(false), QStringLiteral("alarm volume indicator"));
  // The user's level is read before it is raised, so the right PIN puts back their own. A
  // read that fails still raises it; the level then stays at the maximum.
  platform::SharedTask<std::optional<double>> saved(readVolume(services_.systemVolume));
  savedVolume_ = saved;
  // The raise waits for the read, so the saved level is the user's and not the maximum.
  detach([](platform::SystemVolume& volume, platform::SharedTask<std::optional<double>> read) -> QCoro::Task<> {
    co_await read.result();
    co_await volume.setVolume(1.0);
  }(services_.systemVolume, saved), QStringLiteral("alarm volume"));
  // The right PIN may dispose of the player while it is being set up.
  const auto disposed = [this, player] { return !player || player_.get() != player.data(); };
  // After each await, disposed() is checked: if endAlarm or a new alarm has replaced player_,
  // setup stops here.
  co_await player->setAsset(assetPath);
  if (disposed()) co_return;
  co_await player->setLooping(true);
  if (disposed()) co_return;
  try {
    co_await player->play();
  } catch (const platform::UnavailableException&) {
    qWarning("TheftAlarmTrigger: this phone has no sound output for the alarm");
    // Only a missing output is handled here; any other failure goes to the detached task.
    cubit_.reportSoundOutputUnavailable();
  }
}

QCoro::Task<> TheftAlarmTrigger::resetVolumeBack(platform::SharedTask<std::optional<double>> saved) {
  platform::SystemVolume& volume = services_.systemVolume;
  // A failed read (nullopt) skips setting the level, but the indicator is still shown again.
  const std::optional<double> level = co_await saved.result();
  if (level) co_await volume.setVolume(*level);
  // Shown again only once the level is back, so the put-back itself shows no indicator.
  co_await volume.setIndicatorShown(true);
}

QCoro::Task<> TheftAlarmTrigger::checkSoundOutput() {
  // The QPointer guards the cubit call after the await, when this trigger may already be
  // destroyed.
  QPointer<TheftAlarmTrigger> self(this);
  // If asking fails, the phone is taken to have an output, so a failed query never reports one
  // missing.
  bool present = true;
  try {
    present = co_await services_.audioPlayers.hasSoundOutput();
  } catch (const std::exception& error) {
    qWarning().noquote() << "TheftAlarmTrigger: could not ask whether the phone has a sound output:" << error.what();
  }
  if (!present && self) {
    qWarning("TheftAlarmTrigger: this phone has no sound output; the alarm cannot be armed");
    self->cubit_.reportSoundOutputUnavailable();
  }
}

void TheftAlarmTrigger::disposePlayer() {
  if (!player_) return;
  // Ownership moves into a shared_ptr held by the coroutine, so player_ is empty at once and the
  // player lives until dispose finishes.
  std::shared_ptr<platform::AudioPlayer> player(player_.release());
  detach([](std::shared_ptr<platform::AudioPlayer> disposed) -> QCoro::Task<> { co_await disposed->dispose(); }(player),
         QStringLiteral("alarm player dispose"));
}

}  // namespace kestrix::mobile
