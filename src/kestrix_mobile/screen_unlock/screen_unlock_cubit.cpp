#include "kestrix_mobile/screen_unlock/screen_unlock_cubit.h"

#include <QFileInfo>
#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/date_text.h"
#include "kestrix_core/common/tutorial_video_url.h"
#include "kestrix_core/screen_unlock/photo_file_names.h"
#include "kestrix_core/screen_unlock/unlock_catcher_log.h"
#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"
#include "l10n/app_localizations.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/channels/unavailable_exception.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/video/cached_video_path.h"
#include "shared_ui/video/pending_file_path.h"

namespace kestrix::mobile {
namespace {

// Runs one of the photo step's closing steps: a failure is reported and answers false, so
// the photo step always ends.
QCoro::Task<bool> reportingFailure(QCoro::Task<> step) {
  try {
    co_await std::move(step);
    co_return true;
  } catch (...) {
    core::captureException(std::current_exception());
  }
  co_return false;
}

}  // namespace

using platform::AppLifecycleState;

ScreenUnlockCubit::ScreenUnlockCubit(Services services, platform::SnapshotStore* store, QObject* parent)
    : Base(QString::fromLatin1(kStorageName), ScreenUnlockState{}, store, parent),
      services_(services),
      camera_(services.camera, services.clock) {
  // onChange runs before the new state is set: the signal waits for stateChanged.
  connect(this, &ScreenUnlockCubit::stateChanged, this, [this] {
    if (std::exchange(picturesChanging_, false)) emit picturesChanged();
  });
  // The current status comes first: signed in, it starts the photo step a process that
  // ended after a lock left behind; a later sign-in starts one that waited for the account.
  services_.accounts.listenStatus(this, [this](core::AuthStatus status) {
    if (status != core::AuthStatus::authenticated) return;
    detach(updatePictures(), QStringLiteral("reloading the unlock photos"));
    detach(makePhotoIfEnabled(), QStringLiteral("the unlock catcher's photo"));
  });
  if (!services_.accountChecked.isCompleted()) {
    connect(&services_.accountChecked, &platform::CompletionSignal::completed, this,
            [this] { detach(makePhotoIfEnabled(), QStringLiteral("the unlock catcher's photo")); });
  }
  services_.lifecycle.listen(this, [this](const AppLifecycleState& state) {
    detach(onLifecycleChange(state), QStringLiteral("the unlock catcher's lifecycle step"));
  });
  detach(updatePictures(), QStringLiteral("reloading the unlock photos"));
}

void ScreenUnlockCubit::onChange(const ScreenUnlockState& current, const ScreenUnlockState& next) {
  Base::onChange(current, next);
  if (current.allPictures != next.allPictures || current.unreviewedPictures != next.unreviewedPictures) {
    picturesChanging_ = true;
  }
}

void ScreenUnlockCubit::trySentEvent(AppLifecycleState lifecycle) {
  if (lifecycle != AppLifecycleState::inactive || !state().isEnabled || state().isEventSent) return;
  platform::trackEvent(QStringLiteral("AppHiddenScreenUnlockEnabled"), nlohmann::ordered_json::object());
  emitState(state().copyWith({.isEventSent = true}));
}

QCoro::Task<> ScreenUnlockCubit::onLifecycleChange(AppLifecycleState lifecycle) {
  trySentEvent(lifecycle);
  const bool resumed = lifecycle == AppLifecycleState::resumed;
  if (resumed) {
    co_await makePhotoIfEnabled();
    emitState(state().copyWith({.isEventSent = false}));
  }
  emitState(state().copyWith({.isWhiteScreen = !resumed && state().isEnabled}));
  std::optional<bool> locked;
  try {
    locked = co_await services_.deviceLock.isLocked();
  } catch (const std::exception& error) {
    qCDebug(core::lcUnlockCatcher) << "The lock screen could not be asked:" << error.what();
  }
  // A lock counts only while armed; an earlier one was cleared by arming.
  if (locked.value_or(false) && state().isEnabled) emitState(state().copyWith({.isScreenLocked = true}));
}

bool ScreenUnlockCubit::accountKnown() const {
  return services_.accountChecked.isCompleted() && services_.accounts.getAccountInfo().has_value();
}

QCoro::Task<> ScreenUnlockCubit::makePhotoIfEnabled() {
  if (!state().isEnabled || !state().isScreenLocked || photoStepRunning_ || !accountKnown()) co_return;
  photoStepRunning_ = true;
  try {
    co_await makePhoto();
  } catch (...) {
    photoStepRunning_ = false;
    throw;
  }
  photoStepRunning_ = false;
}

QCoro::Task<> ScreenUnlockCubit::makePhoto() {
  emitState(state().copyWith({.isWhiteScreen = true}));
  const std::optional<QString> path = co_await capturePhoto();
  if (path) {
    emitState(state().copyWith({.isScreenLocked = false, .unreviewedPictures = state().unreviewedPictures + QStringList{*path}}));
  }
  // The counts as they stand before the reload: the new photo is among the unreviewed
  // paths, not yet in allPictures.
  const nlohmann::ordered_json counts{{"allPicturesCount", std::to_string(state().allPictures.size())},
                                      {"unreviewedPicturesCount", std::to_string(state().unreviewedPictures.size())}};
  detach(updatePictures(), QStringLiteral("reloading the unlock photos"));
  platform::trackEvent(QStringLiteral("TakePicture"), counts);
  co_await reportingFailure(disarm());
  // Sent away, the App's lifecycle change lifts the white cover; still in front, the step does.
  if (!co_await reportingFailure(services_.deviceLock.sendToBackground())) {
    emitState(state().copyWith({.isWhiteScreen = false}));
  }
}


QCoro::Task<std::optional<QString>> ScreenUnlockCubit::capturePhoto() {
  try {
    const QByteArray picture = co_await camera_.capturePhoto();
    const QString path = co_await services_.repo.savePicture(picture);
    qCDebug(core::lcUnlockCatcher).noquote() << "Picture saved:" << QFileInfo(path).fileName();
    co_return path;
  } catch (...) {
    core::captureException(std::current_exception());
  }
  co_return std::nullopt;
}

QCoro::Task<> ScreenUnlockCubit::disarm() {
  co_await camera_.disposeCamera();
  emitState(state().copyWith({.isEnabled = false}));
}

QCoro::Task<bool> ScreenUnlockCubit::toggle() {
  const bool arming = !state().isEnabled;
  if (!arming) {
    co_await disarm();
    co_return true;
  }
  const platform::PermissionStatus status = co_await services_.permissions.request(platform::Permission::camera);
  if (status != platform::PermissionStatus::granted) {
    const QString answer = QStringLiteral("PermissionStatus.") + platform::permissionStatusName(status);
    platform::trackEvent(QStringLiteral("CameraNotGranted"), {{"permission", answer.toStdString()}});
    co_return false;
  }
  co_await camera_.initializeCamera();
  emitState(state().copyWith({.isScreenLocked = false, .isEnabled = true}));
  co_return true;
}

QCoro::Task<bool> ScreenUnlockCubit::isCameraPermissionGranted() {
  const bool granted = co_await services_.repo.isCameraPermissionGranted();
  co_return granted;
}

bool ScreenUnlockCubit::isPictureUnreviewed(const QString& path) const {
  return services_.repo.isPictureAwaitingReview(path);
}

void ScreenUnlockCubit::reviewedPicture(const QString& path) {
  services_.repo.markPictureAsReviewed(path);
  detach(updatePictures(), QStringLiteral("reloading the unlock photos"));
}

qsizetype ScreenUnlockCubit::moveUnreviewedFirst(QStringList& pictures) const {
  const auto firstReviewed = std::stable_partition(pictures.begin(), pictures.end(),
                                                   [this](const QString& path) { return isPictureUnreviewed(path); });
  return firstReviewed - pictures.begin();
}

QCoro::Task<QStringList> ScreenUnlockCubit::getAllPictures() {
  QStringList pictures = co_await services_.repo.getPictures();
  moveUnreviewedFirst(pictures);
  co_return pictures;
}

QCoro::Task<> ScreenUnlockCubit::updatePictures() {
  QStringList all = co_await services_.repo.getPictures();
  const QStringList unreviewed = all.first(moveUnreviewedFirst(all));
  emitState(state().copyWith({.isMoreThan4Pictures = all.size() > 4,
                              .allPictures = all,
                              .last4pictures = all.mid(0, 4),
                              .unreviewedPictures = unreviewed}));
}

QCoro::Task<bool> ScreenUnlockCubit::toggleNotingCamera() {
  try {
    const bool toggled = co_await toggle();
    if (toggled && state().isEnabled) setNoFrontCamera(false);
    co_return toggled;
  } catch (const platform::UnavailableException&) {
    setNoFrontCamera(true);
  }
  co_return false;
}

void ScreenUnlockCubit::setNoFrontCamera(bool value) {
  if (noFrontCamera_ == value) return;
  noFrontCamera_ = value;
  emit noFrontCameraChanged();
}

shared_ui::PendingAction* ScreenUnlockCubit::switchPressed() {
  return shared_ui::PendingAction::start([](ScreenUnlockCubit* self) -> QCoro::Task<QVariant> {
    if (!self->isEnabled()) {
      // Before any camera access is asked for: no tutorial or settings page can give a
      // phone the front camera it lacks.
      const bool hasFront = co_await self->camera_.hasFrontCamera();
      self->setNoFrontCamera(!hasFront);
      if (!hasFront) co_return QStringLiteral("noFrontCamera");
    }
    const bool granted = co_await self->isCameraPermissionGranted();
    if (!granted) co_return QStringLiteral("tutorial");
    co_await self->toggleNotingCamera();
    co_return QStringLiteral("toggled");
  }(this));
}

shared_ui::PendingAction* ScreenUnlockCubit::toggleFromTutorial() {
  return shared_ui::PendingAction::start([](ScreenUnlockCubit* self) -> QCoro::Task<QVariant> {
    const bool toggled = co_await self->toggleNotingCamera();
    co_return toggled;
  }(this));
}

shared_ui::PendingAction* ScreenUnlockCubit::openSettingsThenToggle() {
  return shared_ui::PendingAction::start([](ScreenUnlockCubit* self) -> QCoro::Task<QVariant> {
    co_await self->services_.permissions.openAppSettings();
    const bool toggled = co_await self->toggleNotingCamera();
    co_return toggled;
  }(this));
}

QVariantList ScreenUnlockCubit::pictureRows() const {
  QVariantList rows;
  for (const QString& path : state().allPictures) {
    rows << QVariantMap{{"path", path},
                        {"url", imageUrl(path)},
                        {"dateTime", imageDateTime(path)},
                        {"unreviewed", state().unreviewedPictures.contains(path)}};
  }
  return rows;
}

ScreenUnlockTutorialCubit* ScreenUnlockCubit::createTutorial(bool withCameraSteps, QObject* owner) const {
  return new ScreenUnlockTutorialCubit(
      withCameraSteps ? ScreenUnlockTutorialCubit::kStepsWithCamera : ScreenUnlockTutorialCubit::kExplanationSteps,
      nullptr, owner);
}

shared_ui::PendingFilePath* ScreenUnlockCubit::tutorialVideo(const QString& path, QObject* owner) {
  return new shared_ui::PendingFilePath(shared_ui::cachedVideoPath(services_.videos, core::tutorialVideoUrl(path)), owner);
}

QUrl ScreenUnlockCubit::imageUrl(const QString& path) const { return QUrl::fromLocalFile(path); }

QString ScreenUnlockCubit::imageHumanReadDate(const QString& path, QObject* texts) const {
  const auto* localizations = qobject_cast<const l10n::AppLocalizations*>(texts);
  const std::optional<QDateTime> savedAt = core::photoSavedAt(path);
  if (!localizations || !savedAt) return {};
  return core::toTimeSinceString(*localizations, *savedAt, services_.clock.now());
}

QString ScreenUnlockCubit::imageDateTime(const QString& path) const {
  const std::optional<QDateTime> savedAt = core::photoSavedAt(path);
  return savedAt ? savedAt->toString(QStringLiteral("yyyy/MM/dd, HH:mm:ss")) : QString();
}

}  // namespace kestrix::mobile
