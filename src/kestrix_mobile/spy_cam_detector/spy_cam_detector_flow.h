#pragma once

#include <QObject>
#include <QPointer>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_cubit.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_screens.h"
#include "platform/async/clock.h"
#include "platform/permissions/permission_service.h"

class QQuickItem;

namespace kestrix::shared_ui {
class PendingAction;
class UrlOpener;
}

namespace kestrix::mobile {

// The way into the hidden-camera detector: the tutorial once, the location and local-network
// permissions (a sheet explains them while either is missing and closes itself, checked
// every second, once both are granted), then the page. In QML the tile, the page and the
// sheets reach it as `flow`.
class SpyCamDetectorFlow : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::mobile::SpyCamDetectorCubit* cubit READ cubit CONSTANT)
  // Opens a suspicious device's page in the browser (null: links stay closed).
  Q_PROPERTY(QObject* urlOpener READ urlOpener CONSTANT)

 public:
  static constexpr std::chrono::milliseconds kPermissionRecheck{1000};

  SpyCamDetectorFlow(core::SpyCamDetectorRepo& repo, SpyCamDetectorCubit& cubit, core::DashboardRepo& dashboard,
                     platform::PermissionService& permissions, shared_ui::UrlOpener* urlOpener = nullptr,
                     platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  SpyCamDetectorCubit* cubit() const { return &cubit_; }
  QObject* urlOpener() const;

  // The tile's "Scan": the tutorial when not yet seen (stop unless it closed with "Got it",
  // which marks it seen),
  // the two permission requests (started, not awaited), the permission sheet when needed,
  // and the page when both permissions are granted.
  QCoro::Task<> toggle(SpyCamDetectorScreens& screens, QQuickItem* context);
  // Asks whether the device is on Wi-Fi, then opens the page until it closes.
  QCoro::Task<> show(SpyCamDetectorScreens& screens, QQuickItem* context);
  // The permission sheet while a permission is missing, re-checked every second.
  QCoro::Task<> showTutorialPermissionStepIfNeed(SpyCamDetectorScreens& screens, QQuickItem* context);
  // Location granted (asked first; the local-network probe is made only then) and the
  // local-network probe's answer.
  QCoro::Task<bool> isAllPermissionsGranted();

  // The QML forms over the screens of `screensItem` (a SpyCamDetectorScreens QML object).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* toggle(QObject* screensItem, QQuickItem* context);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* show(QObject* screensItem, QQuickItem* context);
  // The help button's tutorial (without the instruction about the system prompts); "Got it"
  // there marks the tutorial seen too. Nothing follows it.
  QCoro::Task<> showHelpTutorial(SpyCamDetectorScreens& screens, QQuickItem* context);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* showHelpTutorial(QObject* screensItem, QQuickItem* context);
  // The no-access view's "Open settings": the App's settings page, then the wait for the
  // return (the cubit's possibleGrantPermission).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openSettingsAndWait();
  // The permission sheet's "Open settings".
  Q_INVOKABLE void openSettings();

 private:
  // The tutorial; true (and marked seen) when it closed with "Got it".
  QCoro::Task<bool> showTutorial(SpyCamDetectorScreens& screens, QQuickItem* context, bool fromTutorialButton);

  core::SpyCamDetectorRepo& repo_;
  SpyCamDetectorCubit& cubit_;
  core::DashboardRepo& dashboard_;
  platform::PermissionService& permissions_;
  shared_ui::UrlOpener* urlOpener_;
  platform::Clock& clock_;
};

}  // namespace kestrix::mobile
