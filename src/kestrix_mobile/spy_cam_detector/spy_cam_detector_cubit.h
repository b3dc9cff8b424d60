#pragma once

#include <QVariantList>

#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_state.h"
#include "platform/async/broadcast.h"
#include "platform/lifecycle/app_lifecycle_state.h"
#include "platform/state/cubit.h"

namespace kestrix::mobile {

// The hidden-camera detector's state: follows the connectivity service's changes from
// construction on, runs sweeps when the scanning view asks, and waits for the App's return
// from the system settings. Not persisted; one instance lives for the process.
class SpyCamDetectorCubit : public platform::Cubit<SpyCamDetectorState> {
  Q_OBJECT
  // The page's view, first match wins: "noAccess", "noWifi", "noAddress" (the sweep could not
  // be made: the phone has no address on the network), "cannotCheck" (it could not be made
  // for another cause), "scanning", "results".
  Q_PROPERTY(QString view READ view NOTIFY stateChanged)
  Q_PROPERTY(QString networkName READ networkName NOTIFY stateChanged)
  // The devices of each group as [{number, address, url}] (url: the device's own page),
  // numbered from 1 in sweep order.
  Q_PROPERTY(QVariantList trustedDevices READ trustedDevices NOTIFY stateChanged)
  Q_PROPERTY(QVariantList suspiciousDevices READ suspiciousDevices NOTIFY stateChanged)

 public:
  // `lifecycle` is the application lifecycle stream (applicationStateObserver().stream()).
  SpyCamDetectorCubit(core::SpyCamDetectorRepo& repo, platform::Connectivity& connectivity,
                      platform::Broadcast<platform::AppLifecycleState>& lifecycle, QObject* parent = nullptr);

  QString view() const;
  QString networkName() const { return state().networkName; }
  QVariantList trustedDevices() const { return devices(false); }
  QVariantList suspiciousDevices() const { return devices(true); }

  // Asks whether the device is on Wi-Fi and keeps the answer.
  QCoro::Task<bool> checkIsWiFiIsOn();
  // Asks for the network's name (the marker included) and keeps it.
  QCoro::Task<QString> getWiFiName();
  // One sweep: its devices when it found any, otherwise the no-access flag; a sweep that
  // cannot be made sets checkFailure.
  QCoro::Task<> scan();
  // Completes on the App's next resume, which clears the no-access flag.
  QCoro::Task<> possibleGrantPermission();

  // The QML forms: started, not awaited (failures reported as detached ones).
  Q_INVOKABLE void requestWiFiName();
  Q_INVOKABLE void startScan();
  // Empties the device list (and a failed check), so the scanning view sweeps again.
  Q_INVOKABLE void resetDevicesList();

 private:
  QVariantList devices(bool suspicious) const;

  core::SpyCamDetectorRepo& repo_;
  platform::Broadcast<platform::AppLifecycleState>& lifecycle_;
};

}  // namespace kestrix::mobile
