#include "app/entry_point.h"

#include <memory>

#include "app/bootstrap.h"
#include "app/local_storage.h"
#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/paths/app_paths.h"
#include "platform/remote_config/active_remote_config_client.h"
#include "platform/remote_config/file_remote_config_client.h"

namespace kestrix {
namespace {

// The services the App reports to, installed before anything may report.
void installReportingServices(const platform::AppPaths& paths) {
  platform::installCrashReporter(
      std::make_shared<platform::LocalCrashReporter>(paths.applicationSupportDir()));
  // Analytics events are recorded in memory until the analytics pipeline is attached.
  platform::installAnalyticsService(std::make_shared<platform::RecordingAnalyticsService>());
}

// The guarded part of start-up: every step waits for the one before it; the first failure
// ends it.
QCoro::Task<> startUp(platform::EngineBinding& binding) {
  const platform::AppPaths paths(binding.dataDirectory());
  installReportingServices(paths);
  co_await core::initSentry();
  co_await app::initHive(binding.dataDirectory());
  platform::installRemoteConfigClient(platform::FileRemoteConfigClient::fromSettings(paths));
  core::RemoteConfig remoteConfig = co_await core::RemoteConfig::create();
  const auto flags = core::AccountRemoteFlags::from(remoteConfig);
  core::AuthApiClient::initialize(flags);
  co_await core::UserAttribution::initialize(app::LocalStorage::instance().records(), flags);
  // The analytics pipeline is initialised here once it is attached.
  core::UserAttribution::attribute();
  co_await app::bootstrap(remoteConfig);
}

}  // namespace

QCoro::Task<> main() {
  auto& binding = platform::EngineBinding::instance();
  if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
  binding.addObserver(&platform::applicationStateObserver());

  std::exception_ptr failure;
  try {
    co_await startUp(binding);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_await core::captureExceptionWithEventAsync(failure, QStringLiteral("MainError"));
}

}  // namespace kestrix
