#include "app/bootstrap.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

#include "analytics/wrapper/analytics.h"
#include "app/account_email_adapter.h"
#include "app/app_services.h"
#include "app/local_storage.h"
#include "app/account_auto_login.h"
#include "app/running_engine.h"
#include "app/start_up_stopped.h"
#include "app/stored_install_attribution.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/common/shared_login_catcher_repo.h"
#include "kestrix_core/config/core_config.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/remote_config/flow_resolver.h"
#include "kestrix_mobile/deep_links/dynamic_links_initializer.h"
#include "kestrix_mobile/permissions/permissions_helper.h"
#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "kestrix_mobile/push_notifications/notifications_handler.h"
#include "kestrix_mobile/push_notifications/push_action_table.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_page.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/method_channel.h"
#include "platform/connectivity/active_connectivity.h"
#include "platform/connectivity/channel_connectivity.h"
#include "platform/engine/engine_binding.h"
#include "platform/http/network_http_client.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/device_lock/channel_device_lock.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "shared_ui/network_image/network_image_provider.h"

namespace kestrix::app {
namespace {

const QUrl kRootComponent(QStringLiteral("qrc:/Kestrix/App/App.qml"));

// Logs every distinct change of the active connection kinds.
void logConnectivityChanges(const platform::Connectivity& connectivity, QObject* context) {
  QObject::connect(&connectivity, &platform::Connectivity::changed, context,
                   [](const QList<platform::ConnectionKind>& kinds) {
                     qInfo().noquote() << "Connectivity changed: " + platform::describeConnectionKinds(kinds);
                   });
}

// The App's analytics wrapper, when the analytics service in force is one.
std::shared_ptr<analytics::Analytics> appAnalytics() {
  return std::dynamic_pointer_cast<analytics::Analytics>(platform::activeAnalyticsService());
}

// Registers the device for push messages under the user's e-mail: the analytics event
// "RegisterDevice" with the e-mail as its user; the push token travels in the context.
QCoro::Task<> registerDeviceForPushNotifications(QString email) {
  if (auto analytics = appAnalytics()) co_await analytics->registerDeviceForPushNotifications(email);
}

// The tracking answer becomes the analytics consent.
QCoro::Task<> setUserConsent(bool granted) {
  if (auto analytics = appAnalytics()) co_await analytics->setUserConsent(granted);
}

// The push actions with the openers of the features that show more than their page.
mobile::PushActionTable pushActions() {
  mobile::PushActionTable table;
  table.setOpener(mobile::PushActionTable::spywareScanRoute, [](platform::Navigator& navigator) {
    return AppServices::instance().spywareScanPage().show(navigator);
  });
  return table;
}

}  // namespace

QCoro::Task<> bootstrap(core::RemoteConfig remoteConfig) {
  platform::EngineBinding& binding = runningEngine();
  auto& storage = LocalStorage::instance();
  const QString prefix = core::CoreConfig::global().applicationIdentifier();
  // The host may tear the App down while this runs (it closes during start-up): the tree is
  // then no longer installed, but this hold keeps what is being awaited alive until bootstrap
  // has stopped, quietly, at its next step.
  const auto services = std::make_shared<AppServices>();
  AppServices& s = *services;
  AppServices::install(services);
  const auto stopIfTornDown = [&s] {
    if (!AppServices::isInstalled(s)) throw StartUpStopped();
  };
  s.remoteConfig = remoteConfig;
  // The device services the features share come first: repositories made below receive them.
  s.urlLauncher = std::make_unique<platform::ChannelUrlLauncher>(binding.messenger(), prefix);
  s.clipboard = std::make_unique<platform::ChannelClipboard>(binding.messenger(), prefix);
  s.http = std::make_shared<platform::NetworkHttpClient>();
  binding.qmlEngine().addImageProvider(QString::fromLatin1(shared_ui::NetworkImageProvider::kId),
                                       new shared_ui::NetworkImageProvider(s.http));

  // The host's connectivity becomes the process's, and its changes are logged; framework
  // errors go to Qt's message handler and state holders report their failures through onError.
  s.connectivity = std::make_unique<platform::ChannelConnectivity>(binding.messenger(), prefix);
  platform::installConnectivity(s.connectivity.get());
  logConnectivityChanges(*s.connectivity, &s);
  s.hardwareProvider = co_await core::HardwareProvider::create();
  stopIfTornDown();
  s.settingsBox = co_await core::openBoxAndRecreateIfNeed<core::BaseDashboardSettings>(
      storage.records(), QStringLiteral("repos_settings_key"));
  stopIfTornDown();
  s.applicationsScanRepo =
      co_await core::ApplicationsScanRepo::create(storage.records(), s.settingsBox, *s.urlLauncher);
  stopIfTornDown();
  s.apiHelper = std::make_shared<core::ApiHelper>();
  s.accountRepository =
      co_await core::AccountRepository::create(s.apiHelper, storage.records(), binding.secureStore());
  stopIfTornDown();
  // The app settings state holder and the setup-guide repository join here.
  s.accountEmail = std::make_unique<AccountEmailAdapter>(*s.accountRepository);
  s.pushMessaging = std::make_unique<platform::ChannelPushMessaging>(binding.messenger(), prefix);
  s.notifications = co_await mobile::FirebaseNotifications::initialize(
      *s.pushMessaging, *s.accountEmail, registerDeviceForPushNotifications,
      std::make_unique<mobile::NotificationsHandler>(pushActions(), platform::NavigatorRegistry::global()));
  stopIfTornDown();
  // Both system prompts are answered before the first screen exists.
  s.permissionService = std::make_unique<platform::ChannelPermissionService>(binding.messenger(), prefix);
  s.permissionsHelper =
      std::make_unique<mobile::PermissionsHelper>(*s.permissionService, *s.pushMessaging, setUserConsent);
  co_await s.permissionsHelper->request();
  stopIfTornDown();
  s.deviceLock = std::make_unique<platform::ChannelDeviceLock>(binding.messenger(), prefix);
  // The breach monitor, unlock catcher, anti-theft alarm, virtual location, device check and
  // hidden-camera detector repositories join here, in that order.
  s.sharedLoginCatcherRepo = std::make_unique<core::SharedLoginCatcherRepo>(s.settingsBox);
  // The ad-blocker repository joins here.
  // The dashboard over its features, in its order: device check, breach monitor, setup
  // guides, unlock catcher, anti-theft alarm, hidden-app scan, virtual location, shared-login
  // checker, hidden-camera detector, ad blocker. Each feature adds its line at its place.
  std::vector<core::BaseDashboardRepo*> dashboardFeatures;
  dashboardFeatures.push_back(s.applicationsScanRepo.get());
  dashboardFeatures.push_back(s.sharedLoginCatcherRepo.get());
  s.dashboardRepo = co_await core::DashboardRepo::create(storage.records(), dashboardFeatures, s.settingsBox);
  stopIfTornDown();
  s.installAttribution = std::make_unique<StoredInstallAttribution>();
  s.flowResolver = std::make_unique<core::FlowResolver>(*s.dashboardRepo, remoteConfig, *s.installAttribution);
  s.autoLogin = std::make_unique<AccountAutoLogin>(*s.accountRepository);
  s.deepLinks = std::make_unique<mobile::DynamicLinksInitializer>(
      platform::EventChannel(binding.messenger(), mobile::DynamicLinksInitializer::eventChannelName),
      platform::MethodChannel(binding.messenger(), prefix + QStringLiteral("/channel")), *s.autoLogin);
  s.deepLinks->initDynamicLinks();
  co_await core::initSentryApp([&binding, &stopIfTornDown] {
    stopIfTornDown();
    AppServices::registerQmlTypes();
    binding.runApp(kRootComponent);
  });
  stopIfTornDown();
  // The launching push message; when it opens a page, the account start-up waits until the
  // page is closed.
  if (s.notifications) {
    co_await s.notifications->handleInitialMessage();
    stopIfTornDown();
  }
  co_await s.accountRepository->init();
}

}  // namespace kestrix::app
