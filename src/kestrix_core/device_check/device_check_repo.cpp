#include "kestrix_core/device_check/device_check_repo.h"

#include "platform/async/detach.h"

namespace kestrix::core {

DeviceCheckRepo::DeviceCheckRepo(const HardwareProvider& hardware,
                                 OsUpdateScanner::LatestVersionFetch fetchLatestVersion,
                                 platform::JailbreakDetector& jailbreakDetector,
                                 platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock,
                                 QObject* parent)
    : BaseDashboardRepo(std::move(settingsBox), clock, parent),
      jailbreakScanner_(new JailbreakScanner(jailbreakDetector, this)) {
  // The first checks start before the repository listens: a check that completes without
  // waiting (a model outside the table) announces no score.
  detach(jailbreakScanner_->startScanWithEvent(), QStringLiteral("jailbreak check"));
  osUpdateScanner_ = new OsUpdateScanner(hardware, std::move(fetchLatestVersion), this);
  detach(osUpdateScanner_->startScanWithEvent(), QStringLiteral("OS update check"));
  connect(osUpdateScanner_, &OsUpdateScanner::status, this, [this] { updateScore(); });
  connect(jailbreakScanner_, &JailbreakScanner::status, this, [this] { updateScore(); });
  // The score stays as it was, but the screens redraw to say the check could not be done.
  connect(jailbreakScanner_, &JailbreakScanner::checkFailed, this, [this] { updateScore(); });
}

double DeviceCheckRepo::getScore() const { return osUpdateScanner_->needUpdateOs() ? 30.0 : getFinishedScore(); }

// After a jailbreak check that could not be done the answer is unknown: null, never the
// "not jailbroken" of the answer kept from before.
nlohmann::ordered_json DeviceCheckRepo::getAdditionalChatData() const {
  nlohmann::ordered_json jailbroken = nullptr;
  if (!jailbreakScanner_->lastCheckFailed()) jailbroken = jailbreakScanner_->isJailbroken();
  return {{"needUpdateOs", osUpdateScanner_->needUpdateOs()}, {"isJailbroken", jailbroken}};
}

QCoro::Task<> DeviceCheckRepo::scan() {
  co_await osUpdateScanner_->startScan();
  // A failing jailbreak check ends the scan here: it is no completed scan, so no date.
  co_await jailbreakScanner_->startScan();
  co_await BaseDashboardRepo::scan();
}

}  // namespace kestrix::core
