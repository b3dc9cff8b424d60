#pragma once

#include <QObject>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include "platform/remote_config/remote_config_client.h"

namespace kestrix::core {

// The feature flags of the remote configuration, as read once at start-up. Every flag is
// false unless its value reads "true" or "1" (any case).
class RemoteConfig {
  Q_GADGET
  Q_PROPERTY(bool isNewBackend READ isNewBackend CONSTANT)
  Q_PROPERTY(bool isCustomerSupportCTAEnabled READ isCustomerSupportCTAEnabled CONSTANT)
  Q_PROPERTY(bool canUseIdentifyService READ canUseIdentifyService CONSTANT)
  Q_PROPERTY(bool canUseGMService READ canUseGMService CONSTANT)
  Q_PROPERTY(bool canResolveIdentifyService READ canResolveIdentifyService CONSTANT)
  Q_PROPERTY(bool canResolveGMService READ canResolveGMService CONSTANT)
  Q_PROPERTY(bool isInAppFlowEnabled READ isInAppFlowEnabled CONSTANT)

 public:
  // The marker registered as a default after the first activation.
  static constexpr char kFirstActivationKey[] = "first_activation";

  explicit RemoteConfig(platform::RemoteConfigValues values = {}) : values_(std::move(values)) {}

  // Reads the configuration through the active client (platform::activeRemoteConfigClient()):
  // waits for its initialisation, fetches and activates, reads every value. When the read
  // values lack "first_activation", sends the analytics event "RemoteConfigActivated" with
  // every key and its text as properties and then registers {"first_activation": false} as
  // default. Never throws: a failure (also a missing client) is reported once as
  // "ErrorGetRemoteConfig" and the flags read the values obtained before it.
  static QCoro::Task<RemoteConfig> create();
  static QCoro::Task<RemoteConfig> create(std::shared_ptr<platform::RemoteConfigClient> client);

  // Every key with its value as text; on a value that is no text, reports
  // "ErrorParseRemoteConfig" and answers an empty object.
  static nlohmann::ordered_json getConfigs(const platform::RemoteConfigValues& values);
  // True when `values` lack "first_activation".
  static bool isFirstActivation(const platform::RemoteConfigValues& values);

  bool isNewBackend() const;
  bool isCustomerSupportCTAEnabled() const;
  bool canUseIdentifyService() const;
  bool canUseGMService() const;
  bool canResolveIdentifyService() const;
  bool canResolveGMService() const;
  bool isInAppFlowEnabled() const;

  const platform::RemoteConfigValues& values() const { return values_; }

 private:
  bool flag(const char* key) const;

  platform::RemoteConfigValues values_;
};

}  // namespace kestrix::core
