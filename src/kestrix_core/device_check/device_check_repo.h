#pragma once

#include "kestrix_core/common/base_dashboard_repo.h"
#include "kestrix_core/device_check/jailbreak_scanner.h"
#include "kestrix_core/device_check/os_update_scanner.h"

namespace kestrix::core {

// The feature repository of the device system check (`deviceCheck`). Its construction
// starts the first jailbreak and OS-update checks (each followed by its analytics event)
// without waiting; every completed check of either kind announces the score. Results live
// in memory only. The detector and the hardware facts outlive it.
class DeviceCheckRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  DeviceCheckRepo(const HardwareProvider& hardware, OsUpdateScanner::LatestVersionFetch fetchLatestVersion,
                  platform::JailbreakDetector& jailbreakDetector, platform::Box<BaseDashboardSettings> settingsBox,
                  platform::Clock& clock = platform::Clock::system(), QObject* parent = nullptr);

  FeatureType featureType() const override { return FeatureType::deviceCheck; }
  // 30.0 while an OS update is due, else the finished score; the jailbreak does not count
  // (nor a jailbreak check that could not be done: the screens say so instead).
  double getScore() const override;
  // {"needUpdateOs", "isJailbroken"}, read now; each is null while its last check could not
  // be done.
  nlohmann::ordered_json getAdditionalChatData() const override;
  // The OS-update check, the jailbreak check, then the base scan (the last-scan date). When
  // either check could not be done the scan did not complete: CheckNotDoneException reaches
  // the caller before the date is recorded (the scanners mark their check failed, and the
  // failure was reported where it happened). No analytics events.
  QCoro::Task<> scan() override;

  JailbreakScanner& jailbreakScanner() const { return *jailbreakScanner_; }
  OsUpdateScanner& osUpdateScanner() const { return *osUpdateScanner_; }

 private:
  JailbreakScanner* jailbreakScanner_;
  OsUpdateScanner* osUpdateScanner_;
};

}  // namespace kestrix::core
