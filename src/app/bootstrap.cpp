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
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/common/shared_login_catcher_repo.h"
#include "kestrix_core/config/core_config.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/remote_config/flow_resolver.h"
#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "kestrix_core/sarv/sarv_repo.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"
#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"
#include "kestrix_core/virtual_location/ios_virtual_location_repo.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/deep_links/dynamic_links_initializer.h"
#include "kestrix_mobile/manuals/anti_spy_setup_repo.h"
#include "kestrix_mobile/manuals/areas_cubit.h"
#include "kestrix_mobile/permissions/permissions_helper.h"
#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "kestrix_mobile/push_notifications/notifications_handler.h"
#include "kestrix_mobile/push_notifications/push_action_table.h"
#include "kestrix_mobile/sarv/sarv_screens.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_page.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_page.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/method_channel.h"
#include "platform/connectivity/active_connectivity.h"
#include "platform/connectivity/channel_connectivity.h"
#include "platform/engine/engine_binding.h"
#include "platform/engine/start_up_trace.h"
#include "platform/async/clock.h"
#include "platform/file_cache/disk_file_cache.h"
#include "platform/http/network_http_client.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/device_lock/channel_device_lock.h"
#include "platform/camera/channel_camera.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_mobile/system_check/system_check_feature.h"
#include "platform/jailbreak/channel_jailbreak_detector.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/audio_player/channel_audio_player_factory.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/gyroscope/channel_gyroscope.h"
#include "platform/haptics/channel_haptic_feedback.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/settings/app_settings.h"
#include "platform/system_volume/channel_system_volume.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "platform/local_network/linux_icmp_sweeper.h"
#include "platform/local_network/local_network_permission_gate.h"
#include "platform/local_network/tcp_http_status_prober.h"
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

// The push actions, with the openers of the features whose page shows a tutorial or a scan
// first, or opens its own way. They run later, when the services exist.
mobile::PushActionTable pushActions(AppServices& s) {
  mobile::PushActionTable table;
  table.setOpener(mobile::PushActionTable::systemCheckRoute, [&s](platform::Navigator& navigator) {
    return s.systemCheck()->show(navigator, s.localization()->texts());
  });
  table.setOpener(mobile::PushActionTable::breachesListRoute, [&s](platform::Navigator& navigator) -> QCoro::Task<> {
    if (s.sarvRepo) co_await s.sarvScreens()->openBreachesPage(navigator);
  });
  table.setOpener(mobile::PushActionTable::antiSpySetupRoute, [&s](platform::Navigator& navigator) {
    return s.antiSpySetup()->show(navigator, s.localization()->texts());
  });
  table.setOpener(mobile::PushActionTable::screenUnlockRoute, [&s](platform::Navigator& navigator) {
    return mobile::ScreenUnlockPage::show(navigator, *s.screenUnlockCubit(), *s.localization()->texts(), s.appReview());
  });
  table.setOpener(mobile::PushActionTable::spywareScanRoute, [&s](platform::Navigator& navigator) {
    return s.spywareScanPage().show(navigator);
  });
  return table;
}

// The port the hidden-camera detector probes on every device (setting
// "spyCamDetector.probePort", 80 unless set; the host points it at its local cameras).
quint16 spyCamProbePort() {
  bool ok = false;
  const uint port = platform::AppSettings::value(QStringLiteral("spyCamDetector.probePort"), QStringLiteral("80")).toUInt(&ok);
  if (!ok || port == 0 || port > 65535) {
    qWarning("The setting spyCamDetector.probePort is not a port; the detector probes port 80");
    return 80;
  }
  return quint16(port);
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
  s.haptics = std::make_unique<platform::ChannelHapticFeedback>(binding.messenger(), prefix);
  s.audioPlayers = std::make_unique<platform::ChannelAudioPlayerFactory>(binding.messenger(), prefix);
  s.systemVolume = std::make_unique<platform::ChannelSystemVolume>(binding.messenger(), prefix);
  s.gyroscope = std::make_unique<platform::ChannelGyroscope>(binding.messenger(), prefix);
  s.inAppReview = std::make_unique<platform::InAppReview>(
      *s.urlLauncher, platform::AppSettings::value(QStringLiteral("review.storeAddress"), QString()));
  s.http = std::make_shared<platform::NetworkHttpClient>();
  s.fileCache = std::make_unique<platform::DiskFileCache>(
      platform::DiskFileCache::Options{.directory = storage.paths().cachesDir() + QStringLiteral("/file_cache")}, s.http,
      platform::Clock::system());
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
  s.settingsCubit = std::make_unique<mobile::SettingsCubit>();
  // The setup guides in the App's language; their state holder follows its changes from now on.
  s.antiSpySetupRepo = co_await mobile::AntiSpySetupRepo::create(*s.accountRepository, storage.records(), s.settingsBox,
                                                                 s.settingsCubit->localeCode());
  stopIfTornDown();
  s.areasCubit = std::make_unique<mobile::AreasCubit>(*s.antiSpySetupRepo, *s.settingsCubit);
  s.accountEmail = std::make_unique<AccountEmailAdapter>(*s.accountRepository);
  s.pushMessaging = std::make_unique<platform::ChannelPushMessaging>(binding.messenger(), prefix);
  s.notifications = co_await mobile::FirebaseNotifications::initialize(
      *s.pushMessaging, *s.accountEmail, registerDeviceForPushNotifications,
      std::make_unique<mobile::NotificationsHandler>(pushActions(s), platform::NavigatorRegistry::global()));
  stopIfTornDown();
  // Both system prompts are answered before the first screen exists.
  s.permissionService = std::make_unique<platform::ChannelPermissionService>(binding.messenger(), prefix);
  s.permissionsHelper =
      std::make_unique<mobile::PermissionsHelper>(*s.permissionService, *s.pushMessaging, setUserConsent);
  co_await s.permissionsHelper->request();
  stopIfTornDown();
  s.deviceLock = std::make_unique<platform::ChannelDeviceLock>(binding.messenger(), prefix);
  s.sarvRepo = co_await core::SarvRepo::create(*s.accountRepository, storage.records(), s.settingsBox, s.http);
  stopIfTornDown();
  s.camera = std::make_unique<platform::ChannelCamera>(binding.messenger(), prefix);
  s.unlockCatcherRepo = std::make_unique<core::UnlockCatcherRepo>(
      s.settingsBox, storage.paths().documentsDir(), *s.accountRepository, *s.permissionService);
  s.theftAlarmRepo = std::make_unique<core::TheftAlarmRepo>(s.settingsBox);
  s.virtualLocationRepo = co_await core::IOSVirtualLocationRepo::create(storage.records(), s.settingsBox);
  stopIfTornDown();
  s.jailbreakDetector = std::make_unique<platform::ChannelJailbreakDetector>(binding.messenger(), prefix);
  s.deviceCheckRepo = std::make_unique<core::DeviceCheckRepo>(
      *s.hardwareProvider,
      [helper = s.apiHelper](QString article) { return helper->tryGetLastIOSVersion(std::move(article)); },
      *s.jailbreakDetector, s.settingsBox);
  s.icmpSweeper = std::make_unique<platform::LinuxIcmpSweeper>();
  s.httpStatusProber = std::make_unique<platform::TcpHttpStatusProber>(spyCamProbePort());
  s.localNetwork =
      std::make_unique<platform::LocalNetworkPermissionGate>(*s.permissionService, *s.icmpSweeper, *s.httpStatusProber);
  s.spyCamDetectorRepo = std::make_unique<core::SpyCamDetectorRepo>(
      s.settingsBox, core::SpyCamDetectorRepo::Services{*s.connectivity, *s.connectivity, *s.permissionService,
                                                        *s.localNetwork, *s.localNetwork});
  s.sharedLoginCatcherRepo = std::make_unique<core::SharedLoginCatcherRepo>(s.settingsBox);
  s.adBlockerRepo = std::make_unique<core::AdBlockerRepo>(binding.messenger(), prefix, s.settingsBox);
  // The dashboard over its features, in its order: device check, breach monitor, setup
  // guides, unlock catcher, anti-theft alarm, hidden-app scan, virtual location, shared-login
  // checker, hidden-camera detector, ad blocker.
  std::vector<core::BaseDashboardRepo*> dashboardFeatures;
  dashboardFeatures.push_back(s.deviceCheckRepo.get());
  dashboardFeatures.push_back(s.sarvRepo.get());
  dashboardFeatures.push_back(s.antiSpySetupRepo.get());
  dashboardFeatures.push_back(s.unlockCatcherRepo.get());
  dashboardFeatures.push_back(s.theftAlarmRepo.get());
  dashboardFeatures.push_back(s.applicationsScanRepo.get());
  dashboardFeatures.push_back(s.virtualLocationRepo.get());
  dashboardFeatures.push_back(s.sharedLoginCatcherRepo.get());
  dashboardFeatures.push_back(s.spyCamDetectorRepo.get());
  dashboardFeatures.push_back(s.adBlockerRepo.get());
  // Only a scan of all features made signed in is the account's first scan.
  s.dashboardRepo = co_await core::DashboardRepo::create(
      storage.records(), dashboardFeatures, s.settingsBox,
      [&accounts = *s.accountRepository] { return accounts.isAuthenticated(); });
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
    const std::shared_ptr<platform::StartUpTrace> trace = binding.startUpTrace();
    if (trace) trace->begin(QStringLiteral("QML types"));
    AppServices::registerQmlTypes();
    if (trace) trace->end(QStringLiteral("QML types"));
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
  s.accountChecked.complete();
}

}  // namespace kestrix::app
