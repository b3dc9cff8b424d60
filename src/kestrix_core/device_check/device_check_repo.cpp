#include "kestrix_core/device_check/device_check_repo.h"

#include "kestrix_core/common/check_not_done_exception.h"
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

// After a check that could not be done its answer is unknown: null, never the "no update
// due" or "not jailbroken" of a check that failed or of the answer kept from before.
nlohmann::ordered_json DeviceCheckRepo::getAdditionalChatData() const {
  return {{"needUpdateOs", findingToJson(osUpdateScanner_->updateDue())},
          {"isJailbroken", findingToJson(jailbreakScanner_->finding())}};
}

QCoro::Task<> DeviceCheckRepo::scan() {
  co_await osUpdateScanner_->startScan();
  // A check that could not be done ends the scan: it is no completed scan, so no date. Each
  // check has reported its own failure (the OS-update check's fetch reports it).
  co_await jailbreakScanner_->startScan();
  if (osUpdateScanner_->lastCheckFailed()) throw CheckNotDoneException("The OS-update check could not be done");
  co_await BaseDashboardRepo::scan();
}

}  // namespace kestrix::core
