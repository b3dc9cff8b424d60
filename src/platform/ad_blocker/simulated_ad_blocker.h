#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/ad_blocker/ad_blocker_device_profile.h"
#include "platform/ad_blocker/ad_blocker_rule_source.h"
#include "platform/ad_blocker/shared_rule_file.h"
#include "platform/async/clock.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_map.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The host's side of the ad-blocker channel (adBlockerChannelName): the browser's content
// blocker of the simulated phone. "enable" writes the source's blocking rules to the shared
// rule file, "updateRules" writes them again when forced or when they are not the source's
// version, "disable" writes the inert list (never removes the file: the extension would fall
// back to its own list and keep blocking); every write is followed by "activationFinished".
// "enable" and "updateRules" need the extension switched on (else the error reply
// "extension_disabled"); "updateRules" needs the blocker switched on ("ad_blocker_off"). Every
// call answers the status map: "extensionEnabled", "rulesCount" and, while blocking rules
// are loaded, "rulesVersion", "rulesUpdatedAt" (milliseconds since the epoch) and
// "rulesTier". The extension's switch is the profile's until a person turns it; with a
// `settingsFile` the switch a person turned is kept there ({"extensionEnabled": bool}, 0600)
// and outlives the run, as the phone's settings do. Lives on the messenger's thread, which
// must outlive it.
class SimulatedAdBlocker {
 public:
  SimulatedAdBlocker(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                     AdBlockerDeviceProfile profile, SharedRuleFile ruleFile, AdBlockerRuleSource source,
                     Clock& clock = Clock::system(), QString settingsFile = {});
  ~SimulatedAdBlocker();
  SimulatedAdBlocker(const SimulatedAdBlocker&) = delete;
  SimulatedAdBlocker& operator=(const SimulatedAdBlocker&) = delete;

  // A person switching the extension in the system settings. Throws std::system_error when
  // the settings file cannot be written.
  bool extensionEnabled() const { return extensionEnabled_; }
  void setExtensionEnabled(bool enabled);

  EncodableMap status() const;
  // The status map as the control interface prints it, with "switchedOn" and the rule
  // file's path ("ruleFile").
  QJsonObject statusJson() const;

  // Tells the App how loading rules went: {"ok", "attempts": [{"attempt", "ok"}],
  // "rulesCount", "errorMessage" when it failed}. Completes with the App's answer.
  QCoro::Task<> sendActivationFinished(bool ok, std::optional<QString> errorMessage = std::nullopt);

 private:
  struct LoadedRules {
    QString version;
    QString tier;
    QDateTime updatedAt;
    int count = 0;
  };

  EncodableValue answer(const MethodCall& call);
  void requireExtension() const;
  // Writes the blocking or the inert list and reports the activation once the answer is out.
  void load(bool blocking);

  MethodChannel channel_;
  SharedRuleFile ruleFile_;
  AdBlockerRuleSource source_;
  Clock& clock_;
  QString settingsFile_;
  bool extensionEnabled_;
  bool switchedOn_ = false;
  std::optional<LoadedRules> loaded_;
  // Bounds the activation reports still to be sent.
  QObject context_;
};

}  // namespace kestrix::platform
