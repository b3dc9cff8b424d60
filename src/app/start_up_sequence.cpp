/*
 * Builds the guarded start-up sequence as ten named steps that share one heap object. Earlier
 * steps fill its paths, analytics, remote config and flags, and later steps dereference them
 * without checking. This holds only because runGuarded runs the steps in list order and stops at
 * the first failure, so no step sees an empty field; reordering the list can break it. The helpers
 * reach the engine binding through runningEngine() at each use, so if the host has gone, the run
 * stops quietly.
 */
#include "app/start_up_sequence.h"

#include <optional>

#include "analytics/wrapper/analytics.h"
#include "app/app_services.h"
#include "app/bootstrap.h"
#include "app/local_analytics_vendors.h"
#include "app/local_storage.h"
#include "app/running_engine.h"
#include "app/start_up_stopped.h"
#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/config/core_config.h"
#include "kestrix_mobile/uni_links/init_uni_links.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/http/network_http_client.h"
#include "platform/paths/app_paths.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/initialize_push_app.h"
#include "platform/remote_config/active_remote_config_client.h"
#include "platform/remote_config/file_remote_config_client.h"
#include "platform/system_chrome/system_chrome.h"
#include "platform/uni_links/uni_links.h"
#include "shared_ui/theme/setup_navigation_bar_style.h"

namespace kestrix {
namespace {

QString applicationIdentifier() { return core::CoreConfig::global().applicationIdentifier(); }

// The push token that travels in the analytics context, once push messaging is set up.
QCoro::Task<std::optional<QString>> pushToken() {
  // Answers nothing until AppServices exists with push messaging, so analytics built early in
  // start-up travel without a token.
  if (!app::AppServices::exists() || !app::AppServices::instance().pushMessaging) co_return std::nullopt;
  std::optional<QString> token = co_await app::AppServices::instance().pushMessaging->getToken();
  co_return token;
}

// The analytics wrapper becomes the App's analytics service. Events tracked before the
// client is initialised wait in it.
std::shared_ptr<analytics::Analytics> installAnalytics(const platform::AppPaths& paths) {
  // runningEngine() throws StartUpStopped if the binding is already gone, which quietly ends
  // start-up in the initHive step.
  auto analytics = analytics::Analytics::create(app::runningEngine().messenger(),
                                                std::make_shared<platform::NetworkHttpClient>(),
                                                paths.documentsDir(), app::localAnalyticsVendors(paths), pushToken);
  platform::installAnalyticsService(analytics);
  // The client talks over the engine's messenger: it goes with the engine binding, before the
  // host takes the channels down.
  QObject::connect(&platform::EngineBinding::instance(), &QObject::destroyed,
                   [] { platform::installAnalyticsService(nullptr); });
  return analytics;
}

}  // namespace

std::vector<app::StartUpStep> startUpSteps(const QString& dataDirectory,
                                           std::shared_ptr<platform::CrashReporter> crashReporter) {
  // The steps' common state; each optional stays empty until the step named in its use fills it.
  struct Shared {
    QString dataDirectory;
    std::shared_ptr<platform::CrashReporter> crashReporter;
    std::optional<platform::AppPaths> paths;  // made (and the directories with it) by initHive
    std::optional<core::RemoteConfig> remoteConfig;
    std::optional<core::AccountRemoteFlags> flags;
    std::shared_ptr<analytics::Analytics> analytics;
  };
  // Held through a shared_ptr because each step's lambda copies it, and the tasks run after this
  // function has returned.
  auto shared = std::make_shared<Shared>(Shared{dataDirectory, std::move(crashReporter), {}, {}, {}, {}});
  auto step = [](const char* name, std::function<QCoro::Task<>()> run) {
    return app::StartUpStep{QString::fromLatin1(name), std::move(run)};
  };
  return {
      step("initSentry", [shared]() -> QCoro::Task<> {
        // Nothing here can fail: every later failure is reported through this reporter.
        platform::installCrashReporter(shared->crashReporter);
        co_await core::initSentry();
      }),
      step("initHive", [shared]() -> QCoro::Task<> {
        // The paths come first because analytics and storage both take them, and analytics is
        // installed before storage opens.
        shared->paths.emplace(shared->dataDirectory);
        shared->analytics = installAnalytics(*shared->paths);
        co_await app::initHive(*shared->paths);
      }),
      step("Firebase.initializeApp", []() -> QCoro::Task<> {
        co_await platform::initializePushApp(app::runningEngine().messenger(), applicationIdentifier());
      }),
      step("RemoteConfig.create", [shared]() -> QCoro::Task<> {
        platform::installRemoteConfigClient(platform::FileRemoteConfigClient::fromSettings(*shared->paths));
        core::RemoteConfig remoteConfig = co_await core::RemoteConfig::create();
        // The flags are taken from the config before the config is moved into shared.
        shared->flags = core::AccountRemoteFlags::from(remoteConfig);
        shared->remoteConfig = std::move(remoteConfig);
      }),
      step("AuthApiClient.initialize", [shared]() -> QCoro::Task<> {
        // Depends on the flags filled in by RemoteConfig.create.
        core::AuthApiClient::initialize(*shared->flags);
        co_return;
      }),
      step("UserAttribution.initialize", [shared]() -> QCoro::Task<> {
        // Needs the storage opened by initHive; otherwise LocalStorage::instance() throws
        // std::logic_error.
        co_await core::UserAttribution::initialize(app::LocalStorage::instance().records(), *shared->flags);
      }),
      step("Analytics.initialize", [shared]() -> QCoro::Task<> {
        // Uses the wrapper made in initHive and the config from RemoteConfig.create.
        co_await shared->analytics->initialize(*shared->remoteConfig);
      }),
      step("UserAttribution.attribute", []() -> QCoro::Task<> {
        // Not awaited: it runs alongside the rest and reports its own failures.
        core::UserAttribution::attribute();
        co_return;
      }),
      step("_main", [shared]() -> QCoro::Task<> { co_await app::_main(*shared->remoteConfig); }),
      step("initUniLinks", []() -> QCoro::Task<> { co_await app::intakeUniversalLinks(); }),
  };
}

namespace app {

// The inner block destroys the SystemChrome before bootstrap starts, so it is not kept alive
// across that await.
QCoro::Task<> _main(core::RemoteConfig remoteConfig) {
  {
    platform::SystemChrome chrome(runningEngine().messenger(), applicationIdentifier());
    co_await shared_ui::setupNavigationBarStyle(chrome);
  }
  co_await bootstrap(std::move(remoteConfig));
}

QCoro::Task<> intakeUniversalLinks() {
  platform::UniLinks links(runningEngine().messenger(), applicationIdentifier());
  std::unique_ptr<platform::EventStream> subscription = co_await mobile::initUniLinks(links);
  // The subscription lives with the provider tree, which goes before the channels do.
  if (!AppServices::exists()) throw StartUpStopped();
  // The subscription's ownership passes to AppServices, replacing any subscription it already
  // held.
  AppServices::instance().uniLinks = std::move(subscription);
}

}  // namespace app
}  // namespace kestrix
