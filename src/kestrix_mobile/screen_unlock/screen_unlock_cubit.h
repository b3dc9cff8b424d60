#pragma once

#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include "kestrix_mobile/screen_unlock/camera_helper.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_state.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"
#include "platform/async/broadcast.h"
#include "platform/async/completion_signal.h"
#include "platform/device_lock/device_lock.h"
#include "platform/file_cache/file_cache.h"
#include "platform/lifecycle/app_lifecycle_state.h"
#include "platform/permissions/permission_service.h"
#include "platform/state/hydrated.h"

namespace kestrix::core {
class AccountRepository;
class UnlockCatcherRepo;
}  // namespace kestrix::core
namespace kestrix::shared_ui {
class PendingAction;
class PendingFilePath;
}  // namespace kestrix::shared_ui

namespace kestrix::mobile {

// The unlock catcher's persisted state holder ("ScreenUnlockCubit"). Armed (with camera
// access), it notes a lock screen seen while the App is away; back in the foreground after
// such a lock it covers the history page with white, takes one photo with the front camera,
// stores it, disarms and sends the App to the background. A photo is only ever taken for a
// known account: once the account's start-up check has run, while someone is signed in; a
// lock seen (or restored from a process that ended) before that waits for it. It keeps the
// account's photo lists for the screens, reloaded on every sign-in. One instance lives for
// the process.
class ScreenUnlockCubit : public platform::HydratedCubit<ScreenUnlockState> {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/js_bridge/pending_action.h")
  Q_MOC_INCLUDE("shared_ui/video/pending_file_path.h")
  Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY stateChanged)
  Q_PROPERTY(bool isWhiteScreen READ isWhiteScreen NOTIFY stateChanged)
  // The photo lists notify only when one of them changes, so the photo tiles are not rebuilt
  // on every white-screen or lock step.
  Q_PROPERTY(QStringList allPictures READ allPictures NOTIFY picturesChanged)
  Q_PROPERTY(QStringList unreviewedPictures READ unreviewedPictures NOTIFY picturesChanged)
  // allPictures for the screens: [{path, url, dateTime, unreviewed}].
  Q_PROPERTY(QVariantList pictureRows READ pictureRows NOTIFY picturesChanged)
  // The device has no front camera, as the last switching on or arming found (cleared by a
  // switching on that finds one, or by an arming).
  Q_PROPERTY(bool noFrontCamera READ noFrontCamera NOTIFY noFrontCameraChanged)

 public:
  using Base = platform::HydratedCubit<ScreenUnlockState>;
  static constexpr auto kStorageName = "ScreenUnlockCubit";

  // What it works with; all must outlive it. `lifecycle` is applicationStateObserver's stream.
  struct Services {
    core::UnlockCatcherRepo& repo;
    core::AccountRepository& accounts;
    platform::Camera& camera;
    platform::PermissionService& permissions;
    platform::DeviceLock& deviceLock;
    platform::Broadcast<platform::AppLifecycleState>& lifecycle;
    platform::Clock& clock;
    // Where the tutorial videos are kept once fetched from the tutorial-video host.
    platform::FileCache& videos;
    // Completes once the account's start-up check (AccountRepository::init) has run: before,
    // the stored sign-in may still be dropped.
    const platform::CompletionSignal& accountChecked;
  };

  explicit ScreenUnlockCubit(Services services, platform::SnapshotStore* store = nullptr, QObject* parent = nullptr);

  bool isEnabled() const { return state().isEnabled; }
  bool isWhiteScreen() const { return state().isWhiteScreen; }
  const QStringList& allPictures() const { return state().allPictures; }
  const QStringList& unreviewedPictures() const { return state().unreviewedPictures; }
  bool noFrontCamera() const { return noFrontCamera_; }
  QVariantList pictureRows() const;

  // Arms (after asking for camera access; false and "CameraNotGranted" when refused) or
  // disarms; true when the new setting took effect. A camera failure (no front camera)
  // reaches the caller and leaves the setting.
  QCoro::Task<bool> toggle();
  QCoro::Task<bool> isCameraPermissionGranted();
  // Whether the photo still awaits review.
  Q_INVOKABLE bool isPictureUnreviewed(const QString& path) const;
  // Marks the photo reviewed, then reloads the lists.
  Q_INVOKABLE void reviewedPicture(const QString& path);
  // The account's photos, those awaiting review first, newest first within each group.
  QCoro::Task<QStringList> getAllPictures();
  // Sends "AppHiddenScreenUnlockEnabled" once per absence of an armed App.
  void trySentEvent(platform::AppLifecycleState state);

  // The tile's switch: switching on a phone without a front camera answers "noFrontCamera"
  // at once (noted for the tile; nothing is asked or opened); otherwise answers "tutorial"
  // when camera access is missing (the tutorial with its camera steps opens instead), else
  // toggles and answers "toggled".
  Q_INVOKABLE kestrix::shared_ui::PendingAction* switchPressed();
  // The tutorial's camera steps: toggle, answering its result (false also for no front camera).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* toggleFromTutorial();
  // "Open Settings": opens the App's page in the system settings, waits for that call, then
  // toggles like toggleFromTutorial.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openSettingsThenToggle();

  // A tutorial's state holder for one opening (4 steps, or 6 with the camera steps), owned
  // by `owner` (the sheet).
  Q_INVOKABLE kestrix::mobile::ScreenUnlockTutorialCubit* createTutorial(bool withCameraSteps, QObject* owner) const;

  // The local copy of the tutorial video at `path` on the tutorial-video host, fetched
  // through the file cache (the stored copy answers when the host cannot be reached), for
  // the Video widget; owned by `owner`. The media back end here plays files, not streams.
  Q_INVOKABLE kestrix::shared_ui::PendingFilePath* tutorialVideo(const QString& path, QObject* owner);

  // For the screens: the photo's address, its age ("5 minutes ago" in the language of
  // `texts`, the AppLocalizations in force) and its time as "yyyy/MM/dd, HH:mm:ss", both
  // from its file name (empty when the name holds no real date).
  Q_INVOKABLE QUrl imageUrl(const QString& path) const;
  Q_INVOKABLE QString imageHumanReadDate(const QString& path, QObject* texts) const;
  Q_INVOKABLE QString imageDateTime(const QString& path) const;

 signals:
  void noFrontCameraChanged();
  // allPictures or unreviewedPictures changed; emitted after stateChanged's new state is set.
  void picturesChanged();

 protected:
  void onChange(const ScreenUnlockState& current, const ScreenUnlockState& next) override;

 private:
  QCoro::Task<> onLifecycleChange(platform::AppLifecycleState state);
  // Takes the photo when armed after a lock, for a known account.
  QCoro::Task<> makePhotoIfEnabled();
  // The account's start-up check has run and someone is signed in.
  bool accountKnown() const;
  QCoro::Task<> makePhoto();
  QCoro::Task<std::optional<QString>> capturePhoto();
  QCoro::Task<> disarm();
  QCoro::Task<> updatePictures();
  // Moves the photos awaiting review to the front, each group keeping its order (one look
  // at each photo's review mark); answers how many await review.
  qsizetype moveUnreviewedFirst(QStringList& pictures) const;
  // toggle(), with a missing front camera answered false and noted.
  QCoro::Task<bool> toggleNotingCamera();
  void setNoFrontCamera(bool value);

  Services services_;
  CameraHelper camera_;
  bool photoStepRunning_ = false;
  bool noFrontCamera_ = false;
  // onChange saw the photo lists change; picturesChanged follows once the state is set.
  bool picturesChanging_ = false;
};

}  // namespace kestrix::mobile
