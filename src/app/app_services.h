#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "kestrix_core/common/base_dashboard_settings.h"
#include "kestrix_core/remote_config/remote_config.h"
#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "app/password_sign_in.h"
#include "l10n/localization_scope.h"
#include "platform/channels/event_stream.h"
#include "platform/storage/box.h"

class QQuickItem;

namespace kestrix::core {
class AccountRepository;
class ApiHelper;
class FlowResolver;
class HardwareProvider;
class SharedLoginCatcherRepo;
class ApplicationsScanRepo;
class DashboardRepo;
class InstallAttributionSource;
}  // namespace kestrix::core

namespace kestrix::platform {
class ChannelDeviceLock;
class ChannelClipboard;
class ChannelConnectivity;
class ChannelPermissionService;
class ChannelPushMessaging;
class ChannelUrlLauncher;
class NetworkHttpClient;
}  // namespace kestrix::platform

namespace kestrix::shared_ui {
class UrlOpener;
}  // namespace kestrix::shared_ui

namespace kestrix::mobile {
class AnalyticsRouteObserver;
class NavigationBreadcrumbs;
class AutoLoginHandler;
class DynamicLinksInitializer;
class FirebaseNotifications;
class InitialFlow;
class PermissionsHelper;
class RouterObserver;
class SpywareScanCubit;
class SpywareScanAreaModel;
struct SpywareScanPage;
}  // namespace kestrix::mobile

namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::app {

class AccountEmailAdapter;

// The provider tree: every repository that bootstrap creates, living for the whole
// process, and the state holders, each created when it is first asked for. QML reaches it
// as the singleton AppServices of Kestrix.App.
class AppServices : public QObject {
  Q_OBJECT
  Q_MOC_INCLUDE("shared_ui/markdown/url_opener.h")
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_area_model.h")
  Q_MOC_INCLUDE("kestrix_mobile/spyware_scan/spyware_scan_cubit.h")
  Q_PROPERTY(kestrix::mobile::AppBloc* appBloc READ appBloc CONSTANT)
  Q_PROPERTY(kestrix::l10n::LocalizationScope* localization READ localization CONSTANT)
  Q_PROPERTY(kestrix::app::PasswordSignIn* passwordSignIn READ passwordSignIn CONSTANT)
  Q_PROPERTY(kestrix::shared_ui::UrlOpener* urlOpener READ urlOpener CONSTANT)
  Q_PROPERTY(kestrix::mobile::DashboardRootCubit* dashboardRootCubit READ dashboardRootCubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::DashboardModel* dashboardModel READ dashboardModel CONSTANT)
  Q_PROPERTY(kestrix::mobile::SpywareScanCubit* spywareScanCubit READ spywareScanCubit CONSTANT)
  Q_PROPERTY(kestrix::mobile::SpywareScanAreaModel* spywareScanArea READ spywareScanArea CONSTANT)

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
  // The host's connectivity and Wi-Fi facts; also the process's connectivity().
  std::unique_ptr<platform::ChannelConnectivity> connectivity;
  // The App's HTTP client (requests and downloads); QML's network pictures load through it.
  std::shared_ptr<platform::NetworkHttpClient> http;
  std::shared_ptr<core::HardwareProvider> hardwareProvider;
  platform::Box<core::BaseDashboardSettings> settingsBox;
  std::unique_ptr<core::ApplicationsScanRepo> applicationsScanRepo;
  std::shared_ptr<core::ApiHelper> apiHelper;
  std::unique_ptr<core::AccountRepository> accountRepository;
  std::unique_ptr<AccountEmailAdapter> accountEmail;
  std::unique_ptr<platform::ChannelPushMessaging> pushMessaging;
  std::unique_ptr<platform::ChannelPermissionService> permissionService;
  std::unique_ptr<mobile::FirebaseNotifications> notifications;
  std::unique_ptr<mobile::PermissionsHelper> permissionsHelper;
  std::unique_ptr<platform::ChannelDeviceLock> deviceLock;
  std::unique_ptr<core::SharedLoginCatcherRepo> sharedLoginCatcherRepo;
  std::unique_ptr<core::DashboardRepo> dashboardRepo;
  std::unique_ptr<core::InstallAttributionSource> installAttribution;
  std::unique_ptr<core::FlowResolver> flowResolver;
  std::unique_ptr<mobile::AutoLoginHandler> autoLogin;
  std::unique_ptr<mobile::DynamicLinksInitializer> deepLinks;
  // Made after bootstrap, by the universal-link intake.
  std::unique_ptr<platform::EventStream> uniLinks;

  // The persisted authentication status, created on first use.
  mobile::AppBloc* appBloc();

  // The App's language: the device's preferred languages resolved against the supported ones.
  l10n::LocalizationScope* localization();

  // E-mail and password sign-in of the stand-in sign-in screen, created on first use.
  PasswordSignIn* passwordSignIn();

  // The kit's link opener over urlLauncher, for the screens' `urlOpener`; created on first use.
  shared_ui::UrlOpener* urlOpener();
  // The dashboard's root tab and the dashboard page's view of the dashboard repository,
  // created on first use.
  mobile::DashboardRootCubit* dashboardRootCubit();
  mobile::DashboardModel* dashboardModel();

  // The hidden-app scan's state holder and its dashboard tile, created on first use.
  mobile::SpywareScanCubit* spywareScanCubit();
  mobile::SpywareScanAreaModel* spywareScanArea();
  // The hidden-app scan's entry over this tree (the tile and the push action open it).
  mobile::SpywareScanPage spywareScanPage();
  // Opens the hidden-app scan on `from`'s navigator; settles when its results page closes.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openSpywareScan(QQuickItem* from);
  // The hidden-app scan's tutorial from a help button (no "Scan now", nothing recorded).
  Q_INVOKABLE kestrix::shared_ui::PendingAction* showSpywareScanTutorial(QQuickItem* from);

  // The activation walkthrough's scan, until the walkthrough exists: runs the scan of all
  // features, then puts the dashboard's root page in place of everything on `from`'s
  // navigator. A failed scan is reported and the dashboard opens all the same.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* scanAllFeaturesThenOpenDashboard(QQuickItem* from);

  // Reports the display settings once, after the first frame of `root`'s window.
  Q_INVOKABLE void reportDisplaySettings(QQuickItem* root);

  // Makes `navigator` the first-screen flow (called by the root screen once it exists).
  Q_INVOKABLE void attachInitialFlow(QQuickItem* navigator);

 private:
  std::unique_ptr<mobile::AppBloc> appBloc_;
  std::unique_ptr<l10n::LocalizationScope> localization_;
  std::unique_ptr<PasswordSignIn> passwordSignIn_;
  std::unique_ptr<shared_ui::UrlOpener> urlOpener_;
  std::unique_ptr<mobile::DashboardRootCubit> dashboardRootCubit_;
  std::unique_ptr<mobile::DashboardModel> dashboardModel_;
  std::unique_ptr<mobile::SpywareScanCubit> spywareScanCubit_;
  std::unique_ptr<mobile::SpywareScanAreaModel> spywareScanArea_;
  bool displaySettingsSent_ = false;
  std::unique_ptr<mobile::AnalyticsRouteObserver> routeObserver_;
  std::unique_ptr<mobile::NavigationBreadcrumbs> navigationBreadcrumbs_;
  std::unique_ptr<mobile::RouterObserver> routerObserver_;
  std::unique_ptr<mobile::InitialFlow> initialFlow_;
};

}  // namespace kestrix::app
