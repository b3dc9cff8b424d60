/*
 * Holds the app's process-wide service graph. One shared instance is installed, reached through
 * instance() and dropped when the engine binding is destroyed. Most accessors build their object
 * on the first call from the repositories and platform services held as members, then return the
 * same pointer. Objects therefore depend on each other only through these getters, and the order
 * of first calls decides what gets built. The file also registers the QML types and the singleton,
 * builds the first-screen flow once the first frame is drawn, and wires the call-to-action offers
 * and the activation and onboarding actions to navigation and detached tasks.
 */
#include "app/app_services.h"

#include "app/repo_sarv_monitor.h"
#include "platform/async/completion_signal.h"
#include "platform/navigation/after_first_frame.h"
#include "kestrix_mobile/sarv/sarv_screens.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "app/account_email_adapter.h"
#include "app/create_settings_theme.h"
#include "app/display_settings.h"
#include "l10n/localization_scope.h"
#include "shared_ui/kit/register_shared_ui_types.h"
#include "kestrix_core/remote_config/install_attribution_source.h"
#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/deep_links/auto_login_handler.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_core/common/shared_login_catcher_repo.h"
#include "kestrix_core/sarv/sarv_repo.h"
#include "kestrix_core/screen_unlock/unlock_catcher_repo.h"
#include "kestrix_core/virtual_location/ios_virtual_location_repo.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_cubit.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_screens.h"
#include "kestrix_mobile/ad_blocker/register_ad_blocker_types.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/remote_config/flow_resolver.h"
#include "kestrix_mobile/activation_flow/activation_flow.h"
#include "kestrix_mobile/activation_flow/cta_offer.h"
#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"
#include "kestrix_mobile/app/app_bloc.h"
#include "kestrix_mobile/in_app_onboarding/in_app_onboarding.h"
#include "kestrix_mobile/in_app_onboarding/in_app_scan_flow.h"
#include "kestrix_mobile/in_app_onboarding/register_in_app_onboarding_types.h"
#include "kestrix_mobile/in_app_onboarding/scan_flow_cubit.h"
#include "kestrix_mobile/location/location_cubit.h"
#include "kestrix_mobile/support/chat_comment_messages.h"
#include "kestrix_mobile/app/initial_flow.h"
#include "kestrix_mobile/app_settings/language_selector.h"
#include "kestrix_mobile/app_settings/pages_follow_language.h"
#include "kestrix_mobile/login/cubit/login_cubit.h"
#include "kestrix_mobile/manuals/anti_spy_setup_feature.h"
#include "kestrix_mobile/manuals/anti_spy_setup_repo.h"
#include "kestrix_mobile/manuals/register_manuals_types.h"
#include "kestrix_core/common/tutorial_video_url.h"
#include "kestrix_core/device/country_resolver.h"
#include "kestrix_mobile/manuals/areas_cubit.h"
#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/models/account_use_case.h"
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "kestrix_mobile/support/email_support.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/dashboard_root_route.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "kestrix_mobile/dashboard/router_observer.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "kestrix_mobile/system_check/system_check_cubit.h"
#include "kestrix_mobile/system_check/system_check_feature.h"
#include "platform/jailbreak/channel_jailbreak_detector.h"
#include "kestrix_mobile/deep_links/dynamic_links_initializer.h"
#include "kestrix_mobile/permissions/permissions_helper.h"
#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "kestrix_mobile/route_analytics/analytics_route_observer.h"
#include "kestrix_mobile/route_analytics/navigation_breadcrumbs.h"
#include "kestrix_core/spy_cam_detector/spy_cam_detector_repo.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_cubit.h"
#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_flow.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/local_network/linux_icmp_sweeper.h"
#include "platform/local_network/local_network_permission_gate.h"
#include "platform/local_network/tcp_http_status_prober.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/screen_unlock/register_screen_unlock_types.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_cubit.h"
#include "platform/camera/channel_camera.h"
#include "kestrix_mobile/sarv/sarv_cubit.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/theft_alarm/register_theft_alarm_types.h"
#include "kestrix_mobile/theft_alarm/theft_alarm_feature.h"
#include "kestrix_core/theft_alarm/theft_alarm_repo.h"
#include "kestrix_core/config/core_config.h"
#include "platform/channels/method_channel.h"
#include "platform/http/network_http_client.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_area_model.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_page.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "platform/device_lock/channel_device_lock.h"
#include "platform/async/clock.h"
#include "platform/async/detach.h"
#include "platform/connectivity/channel_connectivity.h"
#include "platform/engine/engine_binding.h"
#include "platform/file_cache/disk_file_cache.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/permissions/channel_permission_service.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/audio_player/channel_audio_player_factory.h"
#include "platform/clipboard/channel_clipboard.h"
#include "platform/gyroscope/channel_gyroscope.h"
#include "platform/haptics/channel_haptic_feedback.h"
#include "platform/haptics/qml_haptics.h"
#include "platform/system_volume/channel_system_volume.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "shared_ui/markdown/url_opener.h"
#include "kestrix_mobile/review/app_review.h"
#include "kestrix_mobile/review/register_review_types.h"
#include "platform/in_app_review/in_app_review.h"
#include "settings_ui/l10n/settings_ui_localization_scope.h"
#include "settings_ui/theme/settings_theme_provider.h"
#include "settings_ui/views/cubit/settings_cubit.h"
#include "settings_ui/views/register_settings_ui_types.h"
#include "settings_ui/views/settings_module_services.h"
#include "shared_ui/scaffolds/ui_clock.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/js_bridge/start_on_navigator.h"

namespace kestrix::app {
namespace {

// A function-local static holds the installed services; it starts empty, is created on first use
// and is shared by every accessor in this file.
std::shared_ptr<AppServices>& installed() {
  static std::shared_ptr<AppServices> services;
  return services;
}

// The pages the first-screen flow opens, by name: the onboarding, the log-in, the progress
// view, the activation walkthrough and the dashboard's root page.
QHash<QString, QUrl> firstScreenPages() {
  // Each page's URL is this base, the page's own name and ".qml", so the key and the file name
  // always match.
  const QString base = QStringLiteral("qrc:/Kestrix/App/pages/");
  QHash<QString, QUrl> pages;
  for (const char* page : {"InAppOnboardingPage1", "LoginRootPage", "ProgressView", "ActivationFlowPage",
                           "DashboardRootPage"}) {
    pages.insert(QString::fromLatin1(page), QUrl(base + QString::fromLatin1(page) + QStringLiteral(".qml")));
  }
  return pages;
}

// The end of the walkthrough, from its ready page: the support call-to-action when it is
// due, then the dashboard's root page in place of everything on the page's navigator (when
// it is still there).
QCoro::Task<> finishActivation(AppServices& services, QQuickItem& readyPage) {
  // A QPointer is taken before awaiting because the page and its navigator may be destroyed while
  // the offer is shown; a null pointer then ends the flow.
  QPointer<platform::Navigator> navigator = platform::Navigator::of(&readyPage);
  co_await services.ctaOffer().show(readyPage, QStringLiteral("Web"),
                                    mobile::ChatCommentMessages::customerSawCtaButCameLaterToChatWeb,
                                    services.ctaPageArguments());
  if (!navigator) co_return;
  // The push is detached, so this coroutine ends without waiting for the new page.
  detach(mobile::pushDashboardRootAndRemove(*navigator, firstScreenPages().value(QStringLiteral("DashboardRootPage"))),
         QStringLiteral("dashboard root page"));
}

// The dashboard's offer of the call-to-action, once the first frame of `root` is on screen.
QCoro::Task<> offerCtaOnceDrawn(AppServices& services, QPointer<QQuickItem> root,
                                std::shared_ptr<platform::CompletionSignal> drawn) {
  // The signal may already have completed before this coroutine runs, so it is checked first;
  // awaiting a signal that has already fired would never resume.
  if (!drawn->isCompleted()) co_await qCoro(drawn.get(), &platform::CompletionSignal::completed);
  // The root may be gone by now, including when its destruction is what completed the signal.
  if (!root) co_return;
  co_await services.ctaOffer().show(*root, QStringLiteral("InApp3Page"),
                                    mobile::ChatCommentMessages::customerSawCtaButCameLaterToChatInApp3,
                                    services.ctaPageArguments());
}

}  // namespace

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

AppServices& AppServices::instance() {
  // Throws instead of handing out a null reference, both before install receives services and
  // after the engine binding's destruction has reset them.
  if (!installed()) throw std::logic_error("The app's services are not built yet");
  return *installed();
}

bool AppServices::exists() { return installed() != nullptr; }

// Compares addresses, so it tells whether this very object is the installed one.
bool AppServices::isInstalled(const AppServices& services) { return installed().get() == &services; }

// Installing null only clears the instance and connects nothing.
void AppServices::install(std::shared_ptr<AppServices> services) {
  // The tree ends with the engine binding, before the host takes the channels down.
  if (services && platform::EngineBinding::exists()) {
    // The reset runs when the binding's QObject is destroyed, and it drops whichever services are
    // installed at that moment.
    QObject::connect(&platform::EngineBinding::instance(), &QObject::destroyed, [] { installed().reset(); });
  }
  installed() = std::move(services);
}

// Needs installed services, because the support types and the singleton come from instance(); it
// must run before any QML that uses these modules is loaded.
void AppServices::registerQmlTypes() {
  shared_ui::registerSharedUiTypes();
  mobile::registerDashboardTypes();
  mobile::registerSystemCheckTypes();
  mobile::registerSpyCamDetectorTypes();
  mobile::registerManualsTypes();
  mobile::registerAppSettingsTypes();
  mobile::registerLoginFlowTypes();
  mobile::registerSupportTypes(instance().emailSupport());
  settings_ui::registerSettingsUiTypes();
  mobile::registerReviewTypes();
  mobile::registerSarvTypes();
  mobile::registerScreenUnlockTypes();
  mobile::registerSpywareScanTypes();
  mobile::registerAdBlockerTypes();
  mobile::registerTheftAlarmTypes();
  mobile::registerActivationFlowTypes();
  mobile::registerInAppOnboardingTypes();
  // The installed object itself is the singleton instance, so it must stay installed while QML
  // uses it.
  qmlRegisterSingletonInstance("Kestrix.App", 1, 0, "AppServices", &instance());
  // AppBloc and LocalizationScope can be named in QML but not created there; QML gets them through
  // the accessors below.
  qmlRegisterUncreatableType<mobile::AppBloc>("Kestrix.App", 1, 0, "AppBloc", QStringLiteral("Provided by AppServices"));
  qmlRegisterUncreatableType<l10n::LocalizationScope>("Kestrix.App", 1, 0, "LocalizationScope",
                                                      QStringLiteral("Provided by AppServices"));
}

mobile::AppBloc* AppServices::appBloc() {
  // Like most accessors here, it builds the object on the first call, so the members it reads
  // (here the account repository) must be set by then; later calls return the same object.
  if (!appBloc_) appBloc_ = std::make_unique<mobile::AppBloc>(*accountRepository);
  return appBloc_.get();
}

l10n::LocalizationScope* AppServices::localization() {
  if (!localization_) {
    // The preferred list follows the order of the system's UI languages, and the scope resolves
    // the device language from it.
    QList<QLocale> preferred;
    for (const QString& name : QLocale::system().uiLanguages()) preferred.append(QLocale(name));
    localization_ = std::make_unique<l10n::LocalizationScope>(l10n::LocalizationScope::resolveDeviceLanguage(preferred));
  }
  // Language following is wired only once, and only when a settings holder exists; a call before
  // that skips it, and a later call wires it.
  if (settingsCubit && !languageFollowsSettings_) {
    languageFollowsSettings_ = true;
    const auto follow = [this] {
      // An empty locale code leaves the current language as it is.
      if (!settingsCubit->localeCode().isEmpty()) localization_->setLanguageCode(settingsCubit->localeCode());
    };
    follow();
    // The scope is the connection's context, so the connection ends with the scope; the direct
    // call above has already applied the current state.
    QObject::connect(settingsCubit.get(), &platform::StateHolder::stateChanged, localization_.get(), follow);
  }
  return localization_.get();
}

mobile::EmailSupport* AppServices::emailSupport() {
  // Building the support helper also builds the localization scope when it does not exist yet.
  if (!emailSupport_) emailSupport_ = std::make_unique<mobile::EmailSupport>(*urlLauncher, *clipboard, *localization());
  return emailSupport_.get();
}

platform::Route* AppServices::openEmailSupport(QQuickItem* context) { return emailSupport()->open(context); }

platform::Route* AppServices::showLanguageSelector(QQuickItem* context) {
  return mobile::showLanguageSelector(context, *settingsCubit, *localization(), *qmlHaptics());
}

mobile::LoginBloc* AppServices::createLoginBloc(bool isSignUp, QObject* owner) {
  // The use case is made first because the bloc takes it by reference; it has no owner until it is
  // reparented below.
  auto* useCase = new mobile::AccountUseCase(*accountRepository);
  auto* bloc = new mobile::LoginBloc(*useCase, isSignUp, nullptr, owner);
  // The use case goes with the holder, after it.
  useCase->setParent(bloc);
  // C++ ownership keeps QML's garbage collector from deleting a bloc handed to script; the owner
  // QObject deletes the bloc, and the use case goes with it.
  QQmlEngine::setObjectOwnership(bloc, QQmlEngine::CppOwnership);
  return bloc;
}

void AppServices::openUrl(const QUrl& url) {
  // The immediately invoked lambda takes the URL by value so that the coroutine frame owns a copy;
  // the launcher is passed by reference and must outlive the open.
  detach([](platform::UrlLauncher& launcher, QUrl target) -> QCoro::Task<> { co_await launcher.open(target); }(
             *urlLauncher, url),
         QStringLiteral("opening a link"));
}

mobile::login::LoginCubit* AppServices::loginCubit() {
  if (!loginCubit_) loginCubit_ = std::make_unique<mobile::login::LoginCubit>(*accountRepository);
  return loginCubit_.get();
}

shared_ui::UrlOpener* AppServices::urlOpener() {
  if (!urlOpener_) urlOpener_ = std::make_unique<shared_ui::UrlOpener>(*urlLauncher);
  return urlOpener_.get();
}

platform::QmlHaptics* AppServices::qmlHaptics() {
  if (!qmlHaptics_) qmlHaptics_ = std::make_unique<platform::QmlHaptics>(*haptics);
  return qmlHaptics_.get();
}

settings_ui::SettingsUiLocalizationScope* AppServices::settingsLocalization() {
  if (!settingsLocalization_) {
    settingsLocalization_ = std::make_unique<settings_ui::SettingsUiLocalizationScope>(*localization());
  }
  return settingsLocalization_.get();
}

settings_ui::SettingsModuleServices* AppServices::settingsModuleServices() {
  if (!settingsModuleServices_) {
    settingsModuleServices_ = std::make_unique<settings_ui::SettingsModuleServices>(
        settings_ui::SettingsModuleServices::Devices{*accountRepository, *urlLauncher, *clipboard, *inAppReview});
  }
  return settingsModuleServices_.get();
}

settings_ui::SettingsThemeFactory* AppServices::settingsThemeFactory() {
  if (!settingsThemeFactory_) settingsThemeFactory_ = std::make_unique<settings_ui::SettingsThemeFactory>(createSettingsTheme);
  return settingsThemeFactory_.get();
}

settings_ui::SettingsCubit* AppServices::createSettingsCubit(QQuickItem* container, const QJSValue& onLogin,
                                                             const QJSValue& onSelectLanguage) {
  // A failing callback is reported, never thrown into the menu's tap.
  auto callback = [](QJSValue function, QString what) {
    return [function, what]() mutable {
      const QJSValue result = function.call();
      // Only an error result is reported, with its string as the message; any other return value
      // is ignored.
      if (result.isError()) {
        reportDetachedFailure(std::make_exception_ptr(std::runtime_error(result.toString().toStdString())), what);
      }
    };
  };
  const l10n::SettingsUiLocalizations* texts = settingsLocalization()->texts();
  // Unlike the cached accessors, each call returns a new cubit.
  return new settings_ui::SettingsCubit(
      *accountRepository,
      {callback(onLogin, QStringLiteral("the settings' sign-in")),
       callback(onSelectLanguage, QStringLiteral("the settings' language choice"))},
      {texts->errorDeleteAccount(), texts->errorRestoreAccount()}, shared_ui::uiClock(container), container);
}

mobile::AppReview* AppServices::appReview() {
  if (!appReview_) appReview_ = std::make_unique<mobile::AppReview>(*dashboardRepo, *inAppReview);
  return appReview_.get();
}

mobile::DashboardRootCubit* AppServices::dashboardRootCubit() {
  if (!dashboardRootCubit_) {
    dashboardRootCubit_ = std::make_unique<mobile::DashboardRootCubit>();
    // The cubit follows the account from the moment it is created, before any caller gets it.
    dashboardRootCubit_->followAccount(*accountRepository);
  }
  return dashboardRootCubit_.get();
}

mobile::DashboardModel* AppServices::dashboardModel() {
  if (!dashboardModel_) dashboardModel_ = std::make_unique<mobile::DashboardModel>(*dashboardRepo);
  return dashboardModel_.get();
}

mobile::SystemCheckCubit* AppServices::systemCheckCubit() {
  if (!systemCheckCubit_) {
    // Both scanners come from the device-check repository, and the repository itself is passed as
    // well.
    systemCheckCubit_ = std::make_unique<mobile::SystemCheckCubit>(
        deviceCheckRepo->jailbreakScanner(), deviceCheckRepo->osUpdateScanner(), *deviceCheckRepo);
  }
  return systemCheckCubit_.get();
}

mobile::SystemCheckFeature* AppServices::systemCheck() {
  if (!systemCheck_) systemCheck_ = std::make_unique<mobile::SystemCheckFeature>(*systemCheckCubit(), *dashboardRepo);
  return systemCheck_.get();
}

mobile::ScreenUnlockCubit* AppServices::screenUnlockCubit() {
  if (!screenUnlockCubit_) {
    // The cubit gets the system clock and the application-state stream; every member it
    // dereferences must be set by the first call.
    screenUnlockCubit_ = std::make_unique<mobile::ScreenUnlockCubit>(mobile::ScreenUnlockCubit::Services{
        *unlockCatcherRepo, *accountRepository, *camera, *permissionService, *deviceLock,
        platform::applicationStateObserver().stream(), platform::Clock::system(), *fileCache, accountChecked});
  }
  return screenUnlockCubit_.get();
}

mobile::SpyCamDetectorCubit* AppServices::spyCamDetectorCubit() {
  if (!spyCamDetectorCubit_) {
    spyCamDetectorCubit_ = std::make_unique<mobile::SpyCamDetectorCubit>(
        *spyCamDetectorRepo, *connectivity, platform::applicationStateObserver().stream());
  }
  return spyCamDetectorCubit_.get();
}

mobile::SpyCamDetectorFlow* AppServices::spyCamDetectorFlow() {
  if (!spyCamDetectorFlow_) {
    spyCamDetectorFlow_ = std::make_unique<mobile::SpyCamDetectorFlow>(
        *spyCamDetectorRepo, *spyCamDetectorCubit(), *dashboardRepo, *permissionService, urlOpener());
  }
  return spyCamDetectorFlow_.get();
}

mobile::AntiSpySetupFeature* AppServices::antiSpySetup() {
  if (!antiSpySetup_) {
    antiSpySetup_ = std::make_unique<mobile::AntiSpySetupFeature>(
        *areasCubit, *dashboardRepo,
        [provider = hardwareProvider] { return provider->countryResolver().isUserInUsa(); },
        core::tutorialVideoUrl(u"/mobile/assets/anti-spy-setup-step-3.mp4"), *fileCache);
  }
  return antiSpySetup_.get();
}

mobile::TheftAlarmFeature* AppServices::theftAlarm() {
  // The cubit, the trigger and the feature are built together under the feature's guard, in
  // dependency order: the trigger uses the cubit, and the feature uses both.
  if (!theftAlarm_) {
    // The channel name is the application identifier with "/channel" appended, e.g. "app.id" gives
    // "app.id/channel".
    const QString appChannel = core::CoreConfig::global().applicationIdentifier() + QStringLiteral("/channel");
    theftAlarmCubit_ = std::make_unique<mobile::TheftAlarmCubit>(
        *theftAlarmRepo, *dashboardRootCubit(),
        mobile::TheftAlarmCubit::Services{platform::MethodChannel(platform::EngineBinding::instance().messenger(), appChannel),
                                          platform::applicationStateObserver().stream(), *gyroscope,
                                          *accountRepository});
    theftAlarmTrigger_ = std::make_unique<mobile::TheftAlarmTrigger>(
        *theftAlarmCubit_, mobile::TheftAlarmTrigger::Services{*audioPlayers, *systemVolume, *haptics});
    theftAlarm_ = std::make_unique<mobile::TheftAlarmFeature>(
        *theftAlarmCubit_, *theftAlarmTrigger_, *dashboardRepo,
        mobile::TheftAlarmFeature::Services{*audioPlayers, *fileCache, *http},
        hardwareProvider->deviceInfo().isIOSAODAvailable());
  }
  return theftAlarm_.get();
}

mobile::SarvCubit* AppServices::sarvCubit() {
  if (!sarvCubit_) sarvCubit_ = std::make_unique<mobile::SarvCubit>(*sarvRepo);
  return sarvCubit_.get();
}

mobile::SarvScreens* AppServices::sarvScreens() {
  if (!sarvScreens_) {
    // The monitor is built together with the screens and kept as a member next to them.
    sarvMonitor_ = std::make_unique<RepoSarvMonitor>(*sarvRepo, *sarvCubit());
    sarvScreens_ = std::make_unique<mobile::SarvScreens>(
        *sarvMonitor_, *dashboardRepo, *urlLauncher, *localization(),
        [this](platform::Navigator& navigator) -> QCoro::Task<> {
          emailSupport()->open(&navigator);
          co_return;
        },
        [this](platform::Navigator& rootNavigator, const QString& source) {
          // Back presses on these screens go to the app review, tagged with their source.
          appReview()->backPressed(&rootNavigator, source);
        });
  }
  return sarvScreens_.get();
}

mobile::SpywareScanCubit* AppServices::spywareScanCubit() {
  if (!spywareScanCubit_) spywareScanCubit_ = std::make_unique<mobile::SpywareScanCubit>(*applicationsScanRepo);
  return spywareScanCubit_.get();
}

mobile::SpywareScanAreaModel* AppServices::spywareScanArea() {
  if (!spywareScanArea_) {
    spywareScanArea_ = std::make_unique<mobile::SpywareScanAreaModel>(*spywareScanCubit(), *dashboardRepo);
  }
  return spywareScanArea_.get();
}

mobile::AdBlockerCubit* AppServices::adBlockerCubit() {
  if (!adBlockerCubit_) {
    adBlockerCubit_ =
        std::make_unique<mobile::AdBlockerCubit>(*adBlockerRepo, platform::applicationStateObserver().stream());
  }
  return adBlockerCubit_.get();
}

mobile::AdBlockerScreens* AppServices::adBlockerScreens() {
  if (!adBlockerScreens_) adBlockerScreens_ = std::make_unique<mobile::AdBlockerScreens>(*adBlockerCubit());
  return adBlockerScreens_.get();
}

mobile::SpywareScanPage AppServices::spywareScanPage() {
  // Not cached: each call builds a fresh value from the repositories and the current texts.
  return {*applicationsScanRepo, *dashboardRepo, *localization()->texts(),
          QUrl(QStringLiteral("qrc:/Kestrix/App/pages/SpywareScanPage.qml"))};
}

shared_ui::PendingAction* AppServices::openSpywareScan(QQuickItem* from) {
  // The lambda runs with the navigator that startOnNavigatorOf finds for `from`.
  return shared_ui::startOnNavigatorOf(from, [this](platform::Navigator& navigator) {
    return spywareScanPage().show(navigator);
  });
}

shared_ui::PendingAction* AppServices::showSpywareScanTutorial(QQuickItem* from) {
  return shared_ui::startOnNavigatorOf(from, [this](platform::Navigator& navigator) {
    return mobile::SpywareScanPage::showTutorial(navigator, *localization()->texts());
  });
}

mobile::CtaOffer& AppServices::ctaOffer() {
  if (!ctaOffer_) {
    // The enabled flag is read once, on the first call: a remote configuration set or changed
    // later does not affect an offer already built, and without a configuration the offer is off.
    ctaOffer_ = std::make_unique<mobile::CtaOffer>(
        mobile::CtaOffer::Services{remoteConfig && remoteConfig->isCustomerSupportCTAEnabled(), *settingsCubit,
                                   [provider = hardwareProvider] { return provider->countryResolver().isUserInSelectedCounties(); }},
        QUrl(QStringLiteral("qrc:/Kestrix/ActivationFlow/CtaPage.qml")));
  }
  return *ctaOffer_;
}

QVariantMap AppServices::ctaPageArguments() {
  // The score line follows the dashboard: its total once no scan of all features runs.
  return {{QStringLiteral("dashboard"), QVariant::fromValue<QObject*>(dashboardModel())},
          {QStringLiteral("texts"), QVariant::fromValue<QObject*>(localization()->texts())},
          {QStringLiteral("support"), QVariant::fromValue<QObject*>(emailSupport())}};
}

shared_ui::PendingAction* AppServices::offerSupportCtaFromDashboard(QQuickItem* from) {
  // The signal is shared by the first-frame callback, the destruction hook and the coroutine, and
  // whichever comes first completes it.
  auto drawn = std::make_shared<platform::CompletionSignal>();
  if (from) {
    platform::afterFirstFrame(*from, [drawn] { drawn->complete(); });
    // A page that goes before its first frame ends the offer.
    QObject::connect(from, &QObject::destroyed, drawn.get(), &platform::CompletionSignal::complete);
  } else {
    // Without a page nothing is drawn, so the signal completes at once; the coroutine then sees a
    // null root and ends without showing the offer.
    drawn->complete();
  }
  // `from` becomes a QPointer here, so the coroutine notices when the page is destroyed.
  return shared_ui::PendingAction::start(offerCtaOnceDrawn(*this, from, std::move(drawn)));
}

mobile::ActivationFlow* AppServices::activationFlow() {
  if (!activationFlow_) {
    mobile::ActivationFlow::Actions actions;
    actions.profile = [this]() -> QCoro::Task<std::optional<core::WebProfile>> {
      // The call-to-action at the end decides on the country: its lookup starts now.
      if (remoteConfig && remoteConfig->isCustomerSupportCTAEnabled()) {
        // The lookup is detached, so the profile fetch does not wait for it.
        detach(hardwareProvider->countryResolver().resolveUserLocation(), QStringLiteral("the user's country"));
      }
      std::optional<core::WebProfile> profile = co_await accountRepository->getUserProfile();
      co_return profile;
    };
    // The scan is not awaited; a failure is reported by detach and never reaches the flow.
    actions.startScan = [this] { detach(dashboardRepo->scan(), QStringLiteral("scan of all features")); };
    // The finish step captures this and takes the ready page by reference, so the services must
    // outlive the walkthrough.
    actions.finish = [this](QQuickItem& readyPage) { return finishActivation(*this, readyPage); };
    activationFlow_ = std::make_unique<mobile::ActivationFlow>(std::move(actions));
  }
  return activationFlow_.get();
}

mobile::InAppOnboarding* AppServices::inAppOnboarding() {
  if (!inAppOnboarding_) {
    mobile::InAppOnboarding::Actions actions;
    // Read once, at creation, so the flag does not follow later configuration changes.
    actions.scanFlowEnabled = flowResolver->isScanFlowEnabled();
    actions.scan = [this] { return dashboardRepo->scan(); };
    actions.lastScannedApps = [this] { return applicationsScanRepo->getLastScannedApps(); };
    actions.openSignIn = [](QQuickItem* from, bool signUp) {
      // With no navigator above the item, the tap does nothing.
      platform::Navigator* navigator = platform::Navigator::of(from);
      if (!navigator) return;
      // The log-in page is pushed in sign-up or sign-in mode as `signUp` says, with the leading
      // control implied and the sign-up footer visible.
      const QVariantMap arguments{{QStringLiteral("isSignUp"), signUp},
                                  {QStringLiteral("automaticallyImplyLeading"), true},
                                  {QStringLiteral("isSignUpFooterVisible"), true}};
      detach(navigator->push(platform::getRoute(firstScreenPages().value(QStringLiteral("LoginRootPage")),
                                                QStringLiteral("LoginRootPage"), arguments)),
             QStringLiteral("the sign-in flow"));
    };
    inAppOnboarding_ = std::make_unique<mobile::InAppOnboarding>(std::move(actions));
  }
  return inAppOnboarding_.get();
}

mobile::ScanFlowCubit* AppServices::scanFlowCubit() {
  if (!scanFlowCubit_) {
    scanFlowCubit_ = std::make_unique<mobile::ScanFlowCubit>(
        *deviceCheckRepo, *applicationsScanRepo, [this](QString email) { return sarvRepo->addEmail(std::move(email)); });
  }
  return scanFlowCubit_.get();
}

mobile::InAppScanFlow* AppServices::inAppScanFlow() {
  if (!inAppScanFlow_) {
    mobile::InAppScanFlow::Actions actions;
    actions.userLocation = [this] { return hardwareProvider->countryResolver().resolveUserLocation(); };
    actions.signedIn = [this] { return accountRepository->isAuthenticated(); };
    inAppScanFlow_ = std::make_unique<mobile::InAppScanFlow>(*scanFlowCubit(), std::move(actions));
  }
  return inAppScanFlow_.get();
}

mobile::LocationCubit* AppServices::locationCubit() {
  if (!locationCubit_) locationCubit_ = std::make_unique<mobile::LocationCubit>();
  return locationCubit_.get();
}

void AppServices::reportDisplaySettings(QQuickItem* root) {
  // Sends at most once per services object; a null root or an earlier send returns at once.
  if (!root || displaySettingsSent_) return;
  auto afterFirstFrame = [this](QQuickWindow* window) {
    // Single-shot on the first swapped frame; the flag check also stops a second connection, e.g.
    // one from a repeated call before the first frame, from sending again.
    QObject::connect(window, &QQuickWindow::frameSwapped, this, [this, window] {
      if (displaySettingsSent_) return;
      displaySettingsSent_ = true;
      trackDisplaySettings(*window);
    }, Qt::SingleShotConnection);
  };
  if (root->window()) {
    afterFirstFrame(root->window());
  } else {
    // With no window yet, this waits for a window change; because the connection is single-shot, a
    // null window uses it up without connecting anything.
    QObject::connect(root, &QQuickItem::windowChanged, this, [afterFirstFrame](QQuickWindow* window) {
      if (window) afterFirstFrame(window);
    }, Qt::SingleShotConnection);
  }
}

void AppServices::attachInitialFlow(QQuickItem* item) {
  // Accepts any item from QML but needs a Navigator; anything else logs a warning and builds
  // nothing.
  auto* navigator = qobject_cast<platform::Navigator*>(item);
  if (!navigator) {
    qWarning("The first-screen flow needs a Navigator");
    return;
  }
  // Pages start following the language before the first page is built.
  mobile::makePagesFollowLanguage(*navigator, *localization());
  // The welcome animation covers the first frames: the first page is built once the first
  // frame is on screen, off its path.
  platform::afterFirstFrame(*navigator, [services = QPointer<AppServices>(this), navigator] {
    // The QPointer skips the build when the services are destroyed before the first frame.
    if (services) services->showFirstScreen(*navigator);
  });
}

void AppServices::showFirstScreen(platform::Navigator& navigator) {
  // The observers are created before the flow so that they exist when attach hands them to it.
  routeObserver_ = std::make_unique<mobile::AnalyticsRouteObserver>();
  navigationBreadcrumbs_ = std::make_unique<mobile::NavigationBreadcrumbs>();
  routerObserver_ = std::make_unique<mobile::RouterObserver>();
  // The flow gets the app bloc, built now if it does not exist yet, and the table of pages by
  // name.
  initialFlow_ = std::make_unique<mobile::InitialFlow>(*appBloc(), *flowResolver, firstScreenPages());
  initialFlow_->attach(navigator, {routeObserver_.get(), navigationBreadcrumbs_.get(), routerObserver_.get()});
}

}  // namespace kestrix::app
