/*
 * Builds the feature-flag snapshot. create awaits the client's initialisation and
 * fetch-and-activate, then copies all values. On a first activation it also sends the analytics
 * event and registers the marker default. Any failure along the way is caught and reported once,
 * and the snapshot keeps whatever values were read before it. The flag getters read that snapshot
 * through one text test, and getConfigs turns values into event properties.
 */
#include "kestrix_core/remote_config/remote_config.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/remote_config/active_remote_config_client.h"

namespace kestrix::core {
namespace {

Q_LOGGING_CATEGORY(lcRemoteConfig, "RemoteConfig")

}  // namespace

QCoro::Task<RemoteConfig> RemoteConfig::create() {
  // This overload only picks the active client; the overload below holds all the behaviour and
  // accepts any client.
  co_return co_await create(platform::activeRemoteConfigClient());
}

QCoro::Task<RemoteConfig> RemoteConfig::create(
    std::shared_ptr<platform::RemoteConfigClient> client) {
  // Declared outside the try block so that values read before a failure survive into the result; a
  // failure before getAll leaves them empty, which makes every flag false.
  platform::RemoteConfigValues values;
  std::exception_ptr failure;
  try {
    // A null client takes the same reporting path as a failing fetch instead of being
    // dereferenced.
    if (!client) throw std::logic_error("No remote configuration client is installed");
    co_await client->ensureInitialized();
    co_await client->fetchAndActivate();
    values = client->getAll();
    if (isFirstActivation(values)) {
      // The marker is only set once the event has somewhere to go, so that a launch
      // without analytics does not swallow it for good.
      const auto analytics = platform::activeAnalyticsService();
      if (analytics) {
        analytics->track(QStringLiteral("RemoteConfigActivated"), getConfigs(values));
        // Only the key matters here: isFirstActivation tests for presence, so the value false is
        // never read as a flag.
        platform::RemoteConfigValues marker;
        marker.insert(QString::fromLatin1(kFirstActivationKey),
                      platform::RemoteConfigValue::fromBool(false));
        co_await client->setDefaults(std::move(marker));
      } else {
        qCWarning(lcRemoteConfig) << "No analytics service; first activation not recorded";
      }
    }
  } catch (...) {
    // The exception is kept and reported below, and the coroutine then returns normally, so create
    // never throws.
    failure = std::current_exception();
  }
  if (failure) captureExceptionWithEvent(failure, QStringLiteral("ErrorGetRemoteConfig"));
  co_return RemoteConfig(std::move(values));
}

nlohmann::ordered_json RemoteConfig::getConfigs(const platform::RemoteConfigValues& values) {
  nlohmann::ordered_json configs = nlohmann::ordered_json::object();
  try {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
      // Every value goes through asString; one that throws abandons the whole map, not just that
      // key.
      configs[it.key().toStdString()] = it.value().asString().toStdString();
    }
  } catch (...) {
    captureExceptionWithEvent(std::current_exception(), QStringLiteral("ErrorParseRemoteConfig"));
    // The result is an empty object, not the keys gathered so far.
    return nlohmann::ordered_json::object();
  }
  return configs;
}

bool RemoteConfig::isFirstActivation(const platform::RemoteConfigValues& values) {
  // Presence alone decides: a key with any value, even "true", means this is not the first
  // activation.
  return !values.contains(QString::fromLatin1(kFirstActivationKey));
}

bool RemoteConfig::flag(const char* key) const {
  const auto it = values_.constFind(QString::fromLatin1(key));
  if (it == values_.cend()) return false;
  try {
    // Example: "TRUE" and "1" give true; "yes", "0" or empty text give false.
    const QString text = it->asString().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// Each getter reads one fixed key, and a key absent from the values reads false.
bool RemoteConfig::isNewBackend() const { return flag("is_new_backend"); }
bool RemoteConfig::isCustomerSupportCTAEnabled() const {
  return flag("customer_support_cta_2_1_enabled");
}
bool RemoteConfig::canUseIdentifyService() const { return flag("can_use_identify_service"); }
bool RemoteConfig::canUseGMService() const { return flag("can_use_gm_service"); }
bool RemoteConfig::canResolveIdentifyService() const {
  return flag("can_resolve_identify_service");
}
bool RemoteConfig::canResolveGMService() const { return flag("can_resolve_gm_service"); }
bool RemoteConfig::isInAppFlowEnabled() const { return flag("is_in_app_flow_enabled"); }

}  // namespace kestrix::core
