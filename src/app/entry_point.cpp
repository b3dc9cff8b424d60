#include "app/entry_point.h"

#include <memory>

#include "analytics/wrapper/analytics.h"
#include "app/app_services.h"
#include "app/bootstrap.h"
#include "app/guarded_start_up.h"
#include "app/start_up_sequence.h"
#include "app/local_storage.h"
#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/config/application_core_config.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "kestrix_mobile/uni_links/init_uni_links.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/http/network_http_client.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/paths/app_paths.h"
#include "platform/remote_config/active_remote_config_client.h"
#include "platform/remote_config/file_remote_config_client.h"
#include "platform/uni_links/uni_links.h"

namespace kestrix {
namespace {

// The push token that travels in the analytics context, once push messaging is set up.
QCoro::Task<std::optional<QString>> pushToken() {
  if (!app::AppServices::exists() || !app::AppServices::instance().pushMessaging) co_return std::nullopt;
  std::optional<QString> token = co_await app::AppServices::instance().pushMessaging->getToken();
  co_return token;
}

// The services the App reports to, installed before anything may report. Events tracked
// before the analytics client is initialised wait in it.
std::shared_ptr<analytics::Analytics> installReportingServices(const platform::AppPaths& paths) {
  platform::installCrashReporter(
      std::make_shared<platform::LocalCrashReporter>(paths.applicationSupportDir()));
  auto analytics = analytics::Analytics::create(platform::EngineBinding::instance().messenger(),
                                                std::make_shared<platform::NetworkHttpClient>(),
                                                paths.documentsDir(), pushToken);
  platform::installAnalyticsService(analytics);
  // The client talks over the engine's messenger: it goes with the engine binding, before the
  // host takes the channels down.
  QObject::connect(&platform::EngineBinding::instance(), &QObject::destroyed,
                   [] { platform::installAnalyticsService(nullptr); });
  return analytics;
}

}  // namespace

std::vector<app::StartUpStep> startUpSteps(const QString& dataDirectory) {
  struct Shared {
    QString dataDirectory;
    std::optional<platform::AppPaths> paths;  // made (and the directories with it) by the first step
    std::optional<core::RemoteConfig> remoteConfig;
    std::optional<core::AccountRemoteFlags> flags;
    std::shared_ptr<analytics::Analytics> analytics;
  };
  auto shared = std::make_shared<Shared>(Shared{dataDirectory, {}, {}, {}, {}});
  auto step = [](const char* name, std::function<QCoro::Task<>()> run) {
    return app::StartUpStep{QString::fromLatin1(name), std::move(run)};
  };
  return {
      step("initSentry", [shared]() -> QCoro::Task<> {
        shared->paths.emplace(shared->dataDirectory);
        shared->analytics = installReportingServices(*shared->paths);
        co_await core::initSentry();
      }),
      step("initHive", [shared]() -> QCoro::Task<> { co_await app::initHive(*shared->paths); }),
      step("RemoteConfig.create", [shared]() -> QCoro::Task<> {
        platform::installRemoteConfigClient(platform::FileRemoteConfigClient::fromSettings(*shared->paths));
        core::RemoteConfig remoteConfig = co_await core::RemoteConfig::create();
        shared->flags = core::AccountRemoteFlags::from(remoteConfig);
        shared->remoteConfig = std::move(remoteConfig);
      }),
      step("AuthApiClient.initialize", [shared]() -> QCoro::Task<> {
        core::AuthApiClient::initialize(*shared->flags);
        co_return;
      }),
      step("UserAttribution.initialize", [shared]() -> QCoro::Task<> {
        co_await core::UserAttribution::initialize(app::LocalStorage::instance().records(), *shared->flags);
      }),
      step("Analytics.initialize", [shared]() -> QCoro::Task<> {
        co_await shared->analytics->initialize(*shared->remoteConfig);
      }),
      step("UserAttribution.attribute", []() -> QCoro::Task<> {
        // Not awaited: it runs alongside the rest and reports its own failures.
        core::UserAttribution::attribute();
        co_return;
      }),
      step("bootstrap", [shared]() -> QCoro::Task<> { co_await app::bootstrap(*shared->remoteConfig); }),
      step("initUniLinks", []() -> QCoro::Task<> {
        // The subscription lives with the provider tree, which goes before the channels do.
        platform::UniLinks links(platform::EngineBinding::instance().messenger(),
                                 core::CoreConfig::global().applicationIdentifier());
        app::AppServices::instance().uniLinks = co_await mobile::initUniLinks(links);
      }),
  };
}


QCoro::Task<> main() {
  auto& binding = platform::EngineBinding::instance();
  if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
  binding.addObserver(&platform::applicationStateObserver());

  co_await app::runGuarded(startUpSteps(binding.dataDirectory()), binding.startUpTrace());
}

}  // namespace kestrix
