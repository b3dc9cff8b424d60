#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "kestrix_core/common/base_dashboard_settings.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "l10n/localization_scope.h"
#include "platform/async/completion_signal.h"
#include "platform/channels/event_stream.h"
#include "platform/storage/box.h"

class QQuickItem;

namespace kestrix::core {
class AccountRepository;
class AdBlockerRepo;
class ApiHelper;
class FlowResolver;
class HardwareProvider;
class SarvRepo;
class UnlockCatcherRepo;
class SharedLoginCatcherRepo;
class IOSVirtualLocationRepo;
class SpyCamDetectorRepo;
class TheftAlarmRepo;
class ApplicationsScanRepo;
class DashboardRepo;
class DeviceCheckRepo;
class InstallAttributionSource;
}  // namespace kestrix::core

namespace kestrix::platform {
class Navigator;
class Route;
class ChannelDeviceLock;
class ChannelCamera;
class ChannelJailbreakDetector;
class ChannelClipboard;
class ChannelHapticFeedback;
class QmlHaptics;
class ChannelAudioPlayerFactory;
class ChannelSystemVolume;
class ChannelGyroscope;
class ChannelConnectivity;
class ChannelPermissionService;
class ChannelPushMessaging;
class ChannelUrlLauncher;
class DiskFileCache;
class NetworkHttpClient;
class LinuxIcmpSweeper;
class TcpHttpStatusProber;
class LocalNetworkPermissionGate;
}  // namespace kestrix::platform

namespace kestrix::shared_ui {
class UrlOpener;
}  // namespace kestrix::shared_ui

namespace kestrix::mobile {
class AdBlockerCubit;
class AdBlockerScreens;
class AnalyticsRouteObserver;
class AntiSpySetupFeature;
class AntiSpySetupRepo;
class AreasCubit;
class NavigationBreadcrumbs;
class AutoLoginHandler;
class DynamicLinksInitializer;
class FirebaseNotifications;
class InitialFlow;
class PermissionsHelper;
class RouterObserver;
class SystemCheckCubit;
class SystemCheckFeature;
class SpyCamDetectorCubit;
class SpyCamDetectorFlow;
class EmailSupport;
class LoginBloc;
namespace login {
class LoginCubit;
}
class ActivationFlow;
class CtaOffer;
class InAppOnboarding;
class InAppScanFlow;
class ScanFlowCubit;
class LocationCubit;
class SarvCubit;
class SarvMonitor;
class TheftAlarmCubit;
class TheftAlarmFeature;
class TheftAlarmTrigger;
class SarvScreens;
class ScreenUnlockCubit;
class SpywareScanCubit;
class SpywareScanAreaModel;
struct SpywareScanPage;
}  // namespace kestrix::mobile

namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::settings_ui {
class SettingsCubit;
class SettingsModuleServices;
class SettingsThemeFactory;
class SettingsUiLocalizationScope;
}  // namespace kestrix::settings_ui

namespace kestrix::platform {
class InAppReview;
}
namespace kestrix::mobile {
class AppReview;
}

namespace kestrix::app {

class AccountEmailAdapter;

// The provider tree: every repository that bootstrap creates, living for the whole
// process, and the state holders, each created when it is first asked for. QML reaches it
// as the singleton AppServices of Kestrix.App.
class AppServices : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/markdown/url_opener.h")
  Q_MOC_INCLUDE("kestrix_mobile/spy_cam_detector/spy_cam_detector_flow.h")
  Q_MOC_INCLUDE("kestrix_mobile/login_flow/bloc/login_bloc.h")
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_area_model.h")
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_cubit.h")
  Q_PROPERTY(kestrix::mobile::AppBloc* appBloc READ appBloc CONSTANT)
  Q_PROPERTY(kestrix::l10n::LocalizationScope* localization READ localization CONSTANT)
  Q_PROPERTY(kestrix::mobile::SettingsCubit* settingsCubit READ appSettings CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::UrlOpener* urlOpener READ urlOpener CONSTANT)
  Q_PROPERTY(kestrix::mobile::DashboardRootCubit* dashboardRootCubit READ dashboardRootCubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::DashboardModel* dashboardModel READ dashboardModel CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/system_check/system_check_feature.h")
  Q_PROPERTY(kestrix::mobile::SystemCheckFeature* systemCheck READ systemCheck CONSTANT)
  Q_PROPERTY(kestrix::mobile::SpyCamDetectorFlow* spyCamDetectorFlow READ spyCamDetectorFlow CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/manuals/anti_spy_setup_feature.h")
  Q_PROPERTY(kestrix::mobile::AntiSpySetupFeature* antiSpySetup READ antiSpySetup CONSTANT)
  Q_PROPERTY(kestrix::settings_ui::SettingsUiLocalizationScope* settingsLocalization READ settingsLocalization CONSTANT)
  Q_PROPERTY(kestrix::settings_ui::SettingsModuleServices* settingsModuleServices READ settingsModuleServices CONSTANT)
  Q_PROPERTY(kestrix::settings_ui::SettingsThemeFactory* settingsThemeFactory READ settingsThemeFactory CONSTANT)
  Q_PROPERTY(kestrix::mobile::AppReview* appReview READ appReview CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/review/app_review.h")
  Q_MOC_INCLUDE("settings_ui/l10n/settings_ui_localization_scope.h")
  Q_MOC_INCLUDE("settings_ui/theme/settings_theme_provider.h")
  Q_MOC_INCLUDE("settings_ui/views/cubit/settings_cubit.h")
  Q_MOC_INCLUDE("settings_ui/views/settings_module_services.h")
  Q_MOC_INCLUDE("kestrix_mobile/sarv/sarv_cubit.h")
  Q_PROPERTY(kestrix::mobile::SarvCubit* sarvCubit READ sarvCubit CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/sarv/sarv_screens.h")
  Q_PROPERTY(kestrix::mobile::SarvScreens* sarvScreens READ sarvScreens CONSTANT)
  Q_PROPERTY(kestrix::mobile::SpywareScanCubit* spywareScanCubit READ spywareScanCubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::SpywareScanAreaModel* spywareScanArea READ spywareScanArea CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/ad_blocker/ad_blocker_screens.h")
  Q_PROPERTY(kestrix::mobile::AdBlockerScreens* adBlockerScreens READ adBlockerScreens CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/theft_alarm/theft_alarm_feature.h")
  Q_PROPERTY(kestrix::mobile::TheftAlarmFeature* theftAlarm READ theftAlarm CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/screen_unlock/screen_unlock_cubit.h")
  Q_PROPERTY(kestrix::mobile::ScreenUnlockCubit* screenUnlockCubit READ screenUnlockCubit CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/activation_flow/activation_flow.h")
  Q_PROPERTY(kestrix::mobile::ActivationFlow* activationFlow READ activationFlow CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/in_app_onboarding/in_app_onboarding.h")
  Q_PROPERTY(kestrix::mobile::InAppOnboarding* inAppOnboarding READ inAppOnboarding CONSTANT)
  Q_PROPERTY(kestrix::mobile::InAppScanFlow* inAppScanFlow READ inAppScanFlow CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/location/location_cubit.h")
  Q_PROPERTY(kestrix::mobile::LocationCubit* locationCubit READ locationCubit CONSTANT)

 public:
  AppServices();
  ~AppServices() override;

  // The tree bootstrap built; throws before it exists.
  static AppServices& instance();
  static bool exists();
  // Makes `services` the App's tree until the engine binding goes; bootstrap keeps its own
  // hold while it builds it, so a teardown during start-up never destroys what it awaits.
  static void install(std::shared_ptr<AppServices> services);
  // Whether `services` is still the App's tree (false once the host has torn it down).
  static bool isInstalled(const AppServices& services);
  // Registers the singleton and the types QML needs.
  static void registerQmlTypes();

  // Made by bootstrap, in its order.
  std::optional<core::RemoteConfig> remoteConfig;
  // Device services the features share; features receive them by reference.
  std::unique_ptr<platform::ChannelUrlLauncher> urlLauncher;
  std::unique_ptr<platform::ChannelClipboard> clipboard;
  std::unique_ptr<platform::ChannelHapticFeedback> haptics;
  // The phone's sound output, media volume and motion, which the App never opens itself.
  std::unique_ptr<platform::ChannelAudioPlayerFactory> audioPlayers;
  std::unique_ptr<platform::ChannelSystemVolume> systemVolume;
  std::unique_ptr<platform::ChannelGyroscope> gyroscope;
  // The host's connectivity and Wi-Fi facts; also the process's connectivity().
  std::unique_ptr<platform::ChannelConnectivity> connectivity;
  // The App's HTTP client (requests and downloads); QML's network pictures load through it.
  std::shared_ptr<platform::NetworkHttpClient> http;
  // The application-wide file download cache (the tutorial videos' local copies), over http,
  // in the caches directory.
  std::unique_ptr<platform::DiskFileCache> fileCache;
  std::shared_ptr<core::HardwareProvider> hardwareProvider;
  platform::Box<core::BaseDashboardSettings> settingsBox;
  std::unique_ptr<core::ApplicationsScanRepo> applicationsScanRepo;
  std::shared_ptr<core::ApiHelper> apiHelper;
  std::unique_ptr<core::AccountRepository> accountRepository;
  // Completes once bootstrap's start-up check of the account (its init) has run.
  platform::CompletionSignal accountChecked;
  // The app's own settings (the interface language among them), for the whole process.
  std::unique_ptr<mobile::SettingsCubit> settingsCubit;
  // The setup guides and their state holder, made at start-up (it follows the language).
  std::unique_ptr<mobile::AntiSpySetupRepo> antiSpySetupRepo;
  std::unique_ptr<mobile::AreasCubit> areasCubit;
  std::unique_ptr<AccountEmailAdapter> accountEmail;
  std::unique_ptr<platform::ChannelPushMessaging> pushMessaging;
  std::unique_ptr<platform::ChannelPermissionService> permissionService;
  std::unique_ptr<mobile::FirebaseNotifications> notifications;
  std::unique_ptr<mobile::PermissionsHelper> permissionsHelper;
  std::unique_ptr<platform::ChannelDeviceLock> deviceLock;
  std::unique_ptr<platform::ChannelJailbreakDetector> jailbreakDetector;
  std::unique_ptr<core::DeviceCheckRepo> deviceCheckRepo;
  // The local network as the hidden-camera detector reaches it: the ICMP sweep and the HTTP
  // probe behind the local-network permission.
  std::unique_ptr<platform::LinuxIcmpSweeper> icmpSweeper;
  std::unique_ptr<platform::TcpHttpStatusProber> httpStatusProber;
  std::unique_ptr<platform::LocalNetworkPermissionGate> localNetwork;
  std::unique_ptr<core::SpyCamDetectorRepo> spyCamDetectorRepo;
  std::unique_ptr<core::SarvRepo> sarvRepo;
  std::unique_ptr<core::TheftAlarmRepo> theftAlarmRepo;
  // The phone's cameras and the unlock catcher's photos over them.
  std::unique_ptr<platform::ChannelCamera> camera;
  std::unique_ptr<core::UnlockCatcherRepo> unlockCatcherRepo;
  std::unique_ptr<core::IOSVirtualLocationRepo> virtualLocationRepo;
  std::unique_ptr<core::SharedLoginCatcherRepo> sharedLoginCatcherRepo;
  std::unique_ptr<core::AdBlockerRepo> adBlockerRepo;
  std::unique_ptr<core::DashboardRepo> dashboardRepo;
  std::unique_ptr<core::InstallAttributionSource> installAttribution;
  std::unique_ptr<core::FlowResolver> flowResolver;
  std::unique_ptr<mobile::AutoLoginHandler> autoLogin;
  std::unique_ptr<mobile::DynamicLinksInitializer> deepLinks;
  // The store page behind the review dialogs and the rating page; made with the clipboard.
  std::unique_ptr<platform::InAppReview> inAppReview;
  // Made after bootstrap, by the universal-link intake.
  std::unique_ptr<platform::EventStream> uniLinks;

  // The persisted authentication status, created on first use.
  mobile::AppBloc* appBloc();

  // The App's language: the one of the app settings once they exist (they follow every
  // change), before that the device's preferred languages resolved against the supported ones.
  l10n::LocalizationScope* localization();
  mobile::SettingsCubit* appSettings() const { return settingsCubit.get(); }

  // The support sheet's opener over urlLauncher, clipboard and the App's language; created
  // on first use, also the QML singleton EmailSupport.
  mobile::EmailSupport* emailSupport();
  // Opens the support sheet on the navigator of `context`.
  Q_INVOKABLE kestrix::platform::Route* openEmailSupport(QQuickItem* context);
  // Opens the language sheet on the navigator of `context`.
  Q_INVOKABLE kestrix::platform::Route* showLanguageSelector(QQuickItem* context);

  // A new sign-in flow's state holder over a use case of its own, both owned by `owner`
  // (the flow's root page), so they close with it.
  Q_INVOKABLE kestrix::mobile::LoginBloc* createLoginBloc(bool isSignUp, QObject* owner);
  // Opens `url` (a legal page) through urlLauncher, not awaited.
  Q_INVOKABLE void openUrl(const QUrl& url);
  // The signed-in account's name, created on first use.
  mobile::login::LoginCubit* loginCubit();

  // The kit's link opener over urlLauncher, for the screens' `urlOpener`; created on first use.
  shared_ui::UrlOpener* urlOpener();
  // The haptic feedback as QML screens call it, over haptics; created on first use.
  platform::QmlHaptics* qmlHaptics();
  // The dashboard's root tab and the dashboard page's view of the dashboard repository,
  // created on first use.
  mobile::DashboardRootCubit* dashboardRootCubit();
  mobile::DashboardModel* dashboardModel();
  // The system check's state holder and its screens' entry, created on first use.
  mobile::SystemCheckCubit* systemCheckCubit();
  mobile::SystemCheckFeature* systemCheck();
  // The hidden-camera detector's state holder and its way in, created on first use.
  mobile::SpyCamDetectorCubit* spyCamDetectorCubit();
  mobile::SpyCamDetectorFlow* spyCamDetectorFlow();
  // The setup guides' way in and what their screens ask, over areasCubit; created on first use.
  mobile::AntiSpySetupFeature* antiSpySetup();

  // The settings module: its texts in the App's language, what its pages reach of the App,
  // the App's settings theme, and its state holder, made for one container page (its
  // parent) with the App's sign-in and language callbacks. All but the last are created on
  // first use.
  settings_ui::SettingsUiLocalizationScope* settingsLocalization();
  settings_ui::SettingsModuleServices* settingsModuleServices();
  settings_ui::SettingsThemeFactory* settingsThemeFactory();
  Q_INVOKABLE kestrix::settings_ui::SettingsCubit* createSettingsCubit(QQuickItem* container, const QJSValue& onLogin,
                                                                      const QJSValue& onSelectLanguage);
  // The review dialogs of the result pages; created on first use.
  mobile::AppReview* appReview();
  // The breach monitor's state holder over sarvRepo, created on first use.
  mobile::SarvCubit* sarvCubit();
  // The breach monitor's navigation and what its pages ask of it, over sarvRepo and
  // sarvCubit, created on first use.
  mobile::SarvScreens* sarvScreens();

  // The anti-theft alarm as its screens reach it, with its state holder and the trigger that
  // answers the state holder's lock; all three are created on first use.
  mobile::TheftAlarmFeature* theftAlarm();
  // The unlock catcher's state holder over unlockCatcherRepo, created on first use; from
  // then on it follows the lifecycle to take its photo.
  mobile::ScreenUnlockCubit* screenUnlockCubit();

  // The hidden-app scan's state holder and its dashboard tile, created on first use.
  mobile::SpywareScanCubit* spywareScanCubit();
  mobile::SpywareScanAreaModel* spywareScanArea();
  // The hidden-app scan's entry over this tree (the tile and the push action open it).
  mobile::SpywareScanPage spywareScanPage();
  // Opens the hidden-app scan on `from`'s navigator; settles when its results page closes.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openSpywareScan(QQuickItem* from);
  // The hidden-app scan's tutorial from a help button (no "Scan now", nothing recorded).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* showSpywareScanTutorial(QQuickItem* from);

  // The ad blocker's persisted state holder over adBlockerRepo and its screens' entry,
  // created on first use.
  mobile::AdBlockerCubit* adBlockerCubit();
  mobile::AdBlockerScreens* adBlockerScreens();


  // The activation walkthrough over this tree: the web profile, the scan of all features
  // (a failure is reported, the walkthrough goes on) and its end, the support
  // call-to-action then the dashboard's root page; created on first use.
  mobile::ActivationFlow* activationFlow();
  // The one-time support call-to-action, created on first use.
  mobile::CtaOffer& ctaOffer();
  // What the call-to-action page shows besides its screen name: the whole score, the
  // texts and the support sheet's opener.
  QVariantMap ctaPageArguments();
  // Offers the call-to-action from the dashboard ("InApp3Page") once the first frame of
  // `from` is on screen; settles once the offer is over (the page closed, or it was not due),
  // so that nothing else opens on top of it.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* offerSupportCtaFromDashboard(QQuickItem* from);
  // The first-run onboarding over this tree: the variant, the scan of all features, the
  // found apps and the sign-in flow; created on first use.
  mobile::InAppOnboarding* inAppOnboarding();
  // The onboarding scan flow's answers and result rows over the device check, the hidden-app
  // scan and the breach monitor, created on first use.
  mobile::ScanFlowCubit* scanFlowCubit();
  mobile::InAppScanFlow* inAppScanFlow();
  // The virtual-location feature's state holder, created on first use.
  mobile::LocationCubit* locationCubit();

  // Reports the display settings once, after the first frame of `root`'s window.
  Q_INVOKABLE void reportDisplaySettings(QQuickItem* root);

  // Makes `navigator` the first-screen flow (called by the root screen once it exists); its
  // pages, and those of the navigators inside them, follow the language.
  Q_INVOKABLE void attachInitialFlow(QQuickItem* navigator);

 private:
  void showFirstScreen(platform::Navigator& navigator);
  std::unique_ptr<mobile::AppBloc> appBloc_;
  std::unique_ptr<l10n::LocalizationScope> localization_;
  std::unique_ptr<mobile::EmailSupport> emailSupport_;
  bool languageFollowsSettings_ = false;
  std::unique_ptr<mobile::login::LoginCubit> loginCubit_;
  std::unique_ptr<shared_ui::UrlOpener> urlOpener_;
  std::unique_ptr<platform::QmlHaptics> qmlHaptics_;
  std::unique_ptr<mobile::DashboardRootCubit> dashboardRootCubit_;
  std::unique_ptr<mobile::DashboardModel> dashboardModel_;
  std::unique_ptr<mobile::SystemCheckCubit> systemCheckCubit_;
  std::unique_ptr<mobile::SystemCheckFeature> systemCheck_;
  std::unique_ptr<mobile::SpyCamDetectorCubit> spyCamDetectorCubit_;
  std::unique_ptr<mobile::SpyCamDetectorFlow> spyCamDetectorFlow_;
  std::unique_ptr<mobile::AntiSpySetupFeature> antiSpySetup_;
  std::unique_ptr<settings_ui::SettingsUiLocalizationScope> settingsLocalization_;
  std::unique_ptr<settings_ui::SettingsModuleServices> settingsModuleServices_;
  std::unique_ptr<settings_ui::SettingsThemeFactory> settingsThemeFactory_;
  std::unique_ptr<mobile::AppReview> appReview_;
  std::unique_ptr<mobile::SarvCubit> sarvCubit_;
  std::unique_ptr<mobile::SarvMonitor> sarvMonitor_;
  std::unique_ptr<mobile::SarvScreens> sarvScreens_;
  std::unique_ptr<mobile::TheftAlarmCubit> theftAlarmCubit_;
  std::unique_ptr<mobile::TheftAlarmTrigger> theftAlarmTrigger_;
  std::unique_ptr<mobile::TheftAlarmFeature> theftAlarm_;
  std::unique_ptr<mobile::ScreenUnlockCubit> screenUnlockCubit_;
  std::unique_ptr<mobile::SpywareScanCubit> spywareScanCubit_;
  std::unique_ptr<mobile::SpywareScanAreaModel> spywareScanArea_;
  std::unique_ptr<mobile::AdBlockerCubit> adBlockerCubit_;
  std::unique_ptr<mobile::AdBlockerScreens> adBlockerScreens_;
  std::unique_ptr<mobile::CtaOffer> ctaOffer_;
  std::unique_ptr<mobile::ActivationFlow> activationFlow_;
  std::unique_ptr<mobile::InAppOnboarding> inAppOnboarding_;
  std::unique_ptr<mobile::ScanFlowCubit> scanFlowCubit_;
  std::unique_ptr<mobile::InAppScanFlow> inAppScanFlow_;
  std::unique_ptr<mobile::LocationCubit> locationCubit_;
  bool displaySettingsSent_ = false;
  std::unique_ptr<mobile::AnalyticsRouteObserver> routeObserver_;
  std::unique_ptr<mobile::NavigationBreadcrumbs> navigationBreadcrumbs_;
  std::unique_ptr<mobile::RouterObserver> routerObserver_;
  std::unique_ptr<mobile::InitialFlow> initialFlow_;
};

}  // namespace kestrix::app
