/*
 * Sequences the detector's entry points over a set of screens. toggle shows the tutorial until it
 * is first completed and fires the permission prompts. It then keeps the permission sheet up while
 * a periodic check waits for both grants, and opens the page only when both are granted. show
 * checks Wi-Fi before opening the page. The QObject overloads wrap the QML screens for one run and
 * hand the coroutine to a PendingAction. openSettingsAndWait completes after the App resumes from
 * the settings.
 */
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_flow.h"

#include <memory>

#include <QQuickItem>

#include "kestrix_mobile/spy_cam_detector/qml_spy_cam_detector_screens.h"
#include "platform/async/completion_signal.h"
#include "platform/async/detach.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/markdown/url_opener.h"

namespace kestrix::mobile {
namespace {

constexpr auto kFeature = core::FeatureType::spyCamDetector;

// Runs `operation` over the screens of a QML object, which live as long as the run.
template <typename Operation>
QCoro::Task<> overQmlScreens(QPointer<QObject> screensItem, QPointer<QQuickItem> context, Operation operation) {
  // The wrapper lives in this coroutine's frame, so the reference given to the operation stays
  // valid until the operation ends.
  QmlSpyCamDetectorScreens screens(screensItem);
  co_await operation(screens, context.data());
}

}  // namespace

SpyCamDetectorFlow::SpyCamDetectorFlow(core::SpyCamDetectorRepo& repo, SpyCamDetectorCubit& cubit,
                                       core::DashboardRepo& dashboard, platform::PermissionService& permissions,
                                       shared_ui::UrlOpener* urlOpener, platform::Clock& clock, QObject* parent)
    : QObject(parent),
      repo_(repo),
      cubit_(cubit),
      dashboard_(dashboard),
      permissions_(permissions),
      urlOpener_(urlOpener),
      clock_(clock) {}

QObject* SpyCamDetectorFlow::urlOpener() const { return urlOpener_; }

QCoro::Task<> SpyCamDetectorFlow::toggle(SpyCamDetectorScreens& screens, QQuickItem* context) {
  // Once the tutorial has been completed the flag is set, and later toggles go straight to the
  // permissions.
  if (!dashboard_.isInfoPopupShown(kFeature)) {
    // GCC 12 miscompiles a co_await inside a short-circuit condition: kept in its own statement.
    const bool completed = co_await showTutorial(screens, context, false);
    // Closing the tutorial without completing it ends the whole toggle.
    if (!completed) co_return;
  }
  // On first use these make the phone show its location and local-network prompts.
  detach(repo_.requestLocationPermission(), QStringLiteral("spy cam location request"));
  detach(repo_.requestLocalNetworkPermissionIos(), QStringLiteral("spy cam local-network probe"));
  co_await showTutorialPermissionStepIfNeed(screens, context);
  const bool granted = co_await isAllPermissionsGranted();
  // Both permissions are checked again after the sheet closes, since the sheet can be dismissed
  // without them.
  if (granted) co_await show(screens, context);
}

QCoro::Task<bool> SpyCamDetectorFlow::showTutorial(SpyCamDetectorScreens& screens, QQuickItem* context,
                                                  bool fromTutorialButton) {
  const QVariant result = co_await screens.showTutorial(context, fromTutorialButton);
  // Only an exact true counts; the empty result of a dismissed route, or any other value, leaves
  // the flag unset.
  if (result != QVariant(true)) co_return false;
  co_await dashboard_.setInfoPopupShown(kFeature);
  co_return true;
}

QCoro::Task<> SpyCamDetectorFlow::showHelpTutorial(SpyCamDetectorScreens& screens, QQuickItem* context) {
  co_await showTutorial(screens, context, true);
}

QCoro::Task<> SpyCamDetectorFlow::show(SpyCamDetectorScreens& screens, QQuickItem* context) {
  co_await cubit_.checkIsWiFiIsOn();
  co_await screens.showPage(context);
}

QCoro::Task<bool> SpyCamDetectorFlow::isAllPermissionsGranted() {
  const bool location = co_await repo_.isLocationPermissionGranted();
  if (!location) co_return false;
  // The local-network answer comes from the request call, which is made here only after location
  // is granted.
  const bool localNetwork = co_await repo_.requestLocalNetworkPermissionIos();
  co_return localNetwork;
}

QCoro::Task<> SpyCamDetectorFlow::showTutorialPermissionStepIfNeed(SpyCamDetectorScreens& screens,
                                                                   QQuickItem* context) {
  const bool alreadyGranted = co_await isAllPermissionsGranted();
  if (alreadyGranted) co_return;
  platform::CompletionSignal granted;
  // One check at a time: a tick that finds the previous check still running is skipped.
  auto checking = std::make_shared<bool>(false);
  // Each tick starts a background check, and when both permissions are granted that check
  // completes granted, which ends the sheet's wait.
  platform::TimerHandle recheck = clock_.periodic(kPermissionRecheck, &granted, [this, &granted, checking] {
    if (*checking) return;
    *checking = true;
    // The check holds granted through a QPointer because it can finish after this coroutine has
    // returned and the signal is gone.
    detach([](SpyCamDetectorFlow* flow, QPointer<platform::CompletionSignal> granted,
              std::shared_ptr<bool> checking) -> QCoro::Task<> {
      const bool all = co_await flow->isAllPermissionsGranted();
      *checking = false;
      if (all && granted) granted->complete();
    }(this, &granted, checking), QStringLiteral("spy cam permission check"));
  });
  // The sheet stays until the user closes it or granted completes, and the timer is cancelled
  // right after either.
  co_await screens.showPermissionSheet(context, granted);
  recheck.cancel();
}

shared_ui::PendingAction* SpyCamDetectorFlow::toggle(QObject* screensItem, QQuickItem* context) {
  return shared_ui::PendingAction::start(
      overQmlScreens(screensItem, context, [this](SpyCamDetectorScreens& screens, QQuickItem* item) {
        return toggle(screens, item);
      }));
}

shared_ui::PendingAction* SpyCamDetectorFlow::show(QObject* screensItem, QQuickItem* context) {
  return shared_ui::PendingAction::start(
      overQmlScreens(screensItem, context, [this](SpyCamDetectorScreens& screens, QQuickItem* item) {
        return show(screens, item);
      }));
}

shared_ui::PendingAction* SpyCamDetectorFlow::showHelpTutorial(QObject* screensItem, QQuickItem* context) {
  return shared_ui::PendingAction::start(
      overQmlScreens(screensItem, context, [this](SpyCamDetectorScreens& screens, QQuickItem* item) {
        return showHelpTutorial(screens, item);
      }));
}

// The lambda is called at once with this, so the coroutine holds the flow pointer as a parameter
// rather than captures, which would die with the temporary lambda.
shared_ui::PendingAction* SpyCamDetectorFlow::openSettingsAndWait() {
  return shared_ui::PendingAction::start([](SpyCamDetectorFlow* flow) -> QCoro::Task<> {
    co_await flow->permissions_.openAppSettings();
    co_await flow->cubit_.possibleGrantPermission();
  }(this));
}

void SpyCamDetectorFlow::openSettings() {
  // Unlike openSettingsAndWait, this neither waits for the App's return nor gives QML anything to
  // await.
  detach([](platform::PermissionService& permissions) -> QCoro::Task<> { co_await permissions.openAppSettings(); }(
             permissions_),
         QStringLiteral("opening the settings"));
}

}  // namespace kestrix::mobile
