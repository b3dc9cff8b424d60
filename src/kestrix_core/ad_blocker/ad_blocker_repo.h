#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/ad_blocker/ad_blocker_platform_status.h"
#include "kestrix_core/common/base_dashboard_repo.h"
#include "platform/async/shared_task.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::core {

// The ad blocker's feature repository and the App's only client of the host's ad-blocker
// channel ("<application identifier>/adblocker"), over which the host switches the
// browser's content blocker, reports its status and refreshes its rules. Its score is always
// the finished score. It answers the host's "activationFinished" for the life of the
// repository. Lives on the UI thread; the messenger outlives it.
class AdBlockerRepo final : public BaseDashboardRepo {
  Q_OBJECT

 public:
  AdBlockerRepo(platform::BinaryMessenger& messenger, const QString& applicationIdentifier,
                platform::Box<BaseDashboardSettings> settingsBox, platform::Clock& clock = platform::Clock::system(),
                QObject* parent = nullptr);
  ~AdBlockerRepo() override;

  FeatureType featureType() const override { return FeatureType::adBlocker; }
  double getScore() const override { return getFinishedScore(); }
  // {"extensionEnabled", "rulesVersion", "rulesCount", "rulesTier"} of the last status
  // (false and nulls before the first one).
  nlohmann::ordered_json getAdditionalChatData() const override;

  // Each asks the host and answers the status it reports, which becomes the last status and
  // is followed by a score event. A host error reply throws AdBlockerException with its code
  // and message, a host without the service AdBlockerException "unsupported"; a status of
  // the wrong shape throws std::invalid_argument. A failure leaves the last status as it was.
  //
  // A call made while the same one is pending joins it: the host sees one "enable".
  QCoro::Task<AdBlockerPlatformStatus> enable();
  QCoro::Task<AdBlockerPlatformStatus> disable();
  QCoro::Task<AdBlockerPlatformStatus> getStatus();
  // Joins a pending update that covers it: any update joins a forced one, an unforced update
  // joins an unforced one. A forced update asked while an unforced one is pending waits for
  // it and then asks the host itself, so the rules it reports were refreshed on request.
  QCoro::Task<AdBlockerPlatformStatus> updateRules(bool force = false);

  const std::optional<AdBlockerPlatformStatus>& lastStatus() const { return lastStatus_; }

 signals:
  // The host's report on loading new rules into the browser: `ok` false when the browser
  // refused them.
  void rulesActivationFinished(bool ok);

 private:
  QCoro::Task<AdBlockerPlatformStatus> invoke(QString method, platform::EncodableValue arguments = {});
  // The host's report on loading new rules: an analytics event when it worked, a crash
  // report with its event when it did not. Arguments of the wrong shape throw (the host
  // gets an error answer) and report nothing.
  void onActivationFinished(const platform::EncodableValue& arguments);

  platform::MethodChannel channel_;
  std::optional<AdBlockerPlatformStatus> lastStatus_;
  platform::SharedTaskSlot<AdBlockerPlatformStatus> enableCall_;
  platform::SharedTaskSlot<AdBlockerPlatformStatus> updateRulesCall_;
  // Whether the pending update was forced.
  bool pendingUpdateForced_ = false;
};

}  // namespace kestrix::core
