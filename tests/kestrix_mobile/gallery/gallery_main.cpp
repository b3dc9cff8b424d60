// Renders the screens of the features (the *.gallery files under tests/kestrix_mobile)
// offscreen to <output directory>/<name>.png (see gallery_runner.h). Scenes see, besides
// the kit's context properties, `galleryDashboard` (a DashboardModel whose total is 61.5,
// "Very Good") and `galleryRootCubit` (the root tab's holder, on `areas`),
// `gallerySystemCheck` (a device check with an update due, 17.5 to 17.6, on a jailbroken phone),
// `gallerySystemCheckFailed` (an up-to-date phone whose jailbreak check cannot be done),
// `gallerySystemCheckAtRiskFailed` (an update due, 17.5 to 17.6, and a jailbreak check that
// cannot be done),
// and the hidden-app scan's `galleryScanCubit` / `galleryScanArea` (the shipped catalogue, seven
// apps found, one ignored), `galleryEmptyScanCubit` (nothing found) and
// `galleryOrdinaryScanCubit` (only the two remote-support apps found), the ad blocker's
// `galleryAdBlockerOn` (on, 52 rules loaded), `galleryAdBlockerSetup` (wished on, Safari's
// extension off), `galleryAdBlockerOff` (not wanted) and `galleryAdBlockerRulesFailed` (on,
// and Safari refused the last rules), the setup guides'
// `galleryManuals` (English, two areas and one more guide done), `galleryManualsAr` (the same
// in Arabic) and `galleryManualsDone` (every guide done), and the unlock
// catcher's tutorial holders `galleryUnlockTutorialIntro` (first of four steps),
// `galleryUnlockTutorialStep2`, `galleryUnlockTutorialFinal` (the camera explanation of six)
// and `galleryUnlockTutorialCamera` (the camera-access step).
//   kestrix_mobile_gallery <output directory> <gallery directory> [<bottom inset>]

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "gallery_runner.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_fixture.h"
#include "kestrix_mobile/ad_blocker/ad_blocker_screens.h"
#include "kestrix_mobile/ad_blocker/register_ad_blocker_types.h"
#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"
#include "kestrix_mobile/in_app_onboarding/register_in_app_onboarding_types.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/login_flow/login_gallery_context.h"
#include "kestrix_mobile/manuals/manuals_gallery_fixture.h"
#include "kestrix_mobile/manuals/register_manuals_types.h"
#include "kestrix_mobile/review/register_review_types.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/screen_unlock/register_screen_unlock_types.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_fixture.h"
#include "platform/async/fake_clock.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "kestrix_mobile/theft_alarm/register_theft_alarm_types.h"
#include "kestrix_mobile/system_check/system_check_feature.h"
#include "platform/jailbreak/recording_jailbreak_detector.h"
#include "platform/state/in_memory_snapshot_store.h"

namespace {

QCoro::Task<std::optional<QString>> galleryLatestVersion(QString) { co_return QString::fromLatin1("17.6"); }
QCoro::Task<std::optional<QString>> galleryCurrentVersion(QString) { co_return QString::fromLatin1("17.5"); }

// A device check of the gallery's phone with its state holder and the feature the screens see.
struct GallerySystemCheck {
  GallerySystemCheck(const kestrix::core::HardwareProvider& phone,
                     kestrix::core::OsUpdateScanner::LatestVersionFetch latest,
                     kestrix::platform::JailbreakDetector& detector,
                     kestrix::platform::Box<kestrix::core::BaseDashboardSettings> settings,
                     kestrix::platform::Clock& clock, kestrix::core::DashboardRepo& dashboard)
      : repo(phone, std::move(latest), detector, std::move(settings), clock),
        cubit(repo.jailbreakScanner(), repo.osUpdateScanner(), repo),
        feature(cubit, dashboard) {}

  kestrix::core::DeviceCheckRepo repo;
  kestrix::mobile::SystemCheckCubit cubit;
  kestrix::mobile::SystemCheckFeature feature;
};

}  // namespace

int main(int argc, char** argv) {
  kestrix::platform::FakeClock clock;
  std::unique_ptr<DashboardFixture> dashboard;
  std::unique_ptr<kestrix::mobile::DashboardModel> model;
  std::unique_ptr<kestrix::mobile::DashboardRootCubit> rootCubit;
  kestrix::platform::RecordingJailbreakDetector jailbroken;
  jailbroken.setAnswer(true);
  kestrix::platform::RecordingJailbreakDetector failingCheck;
  failingCheck.setFails(true);
  const kestrix::core::HardwareProvider phone({}, {QStringLiteral("17.5"), {.machine = QStringLiteral("iPhone14,2")}},
                                             nullptr);
  kestrix::platform::RecordStore deviceCheckStore(clock);
  registerDashboardAdapters(deviceCheckStore);
  std::vector<std::unique_ptr<GallerySystemCheck>> systemChecks;
  std::unique_ptr<LoginGalleryContext> login;
  std::unique_ptr<SpywareScanFixture> scan;
  std::unique_ptr<ManualsGalleryFixture> manuals;
  std::unique_ptr<ManualsGalleryFixture> manualsAr;
  std::unique_ptr<ManualsGalleryFixture> manualsDone;
  std::unique_ptr<SpywareScanFixture> emptyScan;
  std::unique_ptr<SpywareScanFixture> ordinaryScan;
  std::unique_ptr<AdBlockerFixture> adBlockers[4];
  std::unique_ptr<kestrix::mobile::AdBlockerScreens> adBlockerScreens[4];
  kestrix::platform::InMemorySnapshotStore tutorialSnapshots;
  std::vector<std::unique_ptr<kestrix::mobile::ScreenUnlockTutorialCubit>> unlockTutorials;
  const auto prepare = [&](QQmlEngine& engine) {
    systemChecks.clear();  // before the dashboard they follow
    dashboard = std::make_unique<DashboardFixture>(clock, 61.5);
    model = std::make_unique<kestrix::mobile::DashboardModel>(*dashboard->dashboard);
    rootCubit = std::make_unique<kestrix::mobile::DashboardRootCubit>();
    engine.rootContext()->setContextProperty(QStringLiteral("galleryDashboard"), model.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryRootCubit"), rootCubit.get());
    const auto systemCheck = [&](const QString& name, kestrix::core::OsUpdateScanner::LatestVersionFetch latest,
                                 kestrix::platform::JailbreakDetector& detector) {
      systemChecks.push_back(std::make_unique<GallerySystemCheck>(
          phone, std::move(latest), detector,
          deviceCheckStore.openMemoryBox<kestrix::core::BaseDashboardSettings>(name + QStringLiteral("_settings")), clock,
          *dashboard->dashboard));
      engine.rootContext()->setContextProperty(name, &systemChecks.back()->feature);
    };
    systemCheck(QStringLiteral("gallerySystemCheck"), galleryLatestVersion, jailbroken);
    systemCheck(QStringLiteral("gallerySystemCheckFailed"), galleryCurrentVersion, failingCheck);
    systemCheck(QStringLiteral("gallerySystemCheckAtRiskFailed"), galleryLatestVersion, failingCheck);
    login = std::make_unique<LoginGalleryContext>();
    login->install(engine);
    const auto catalogue = QCoro::waitFor(kestrix::core::loadIosScanCatalogue());
    scan = std::make_unique<SpywareScanFixture>(
        clock, catalogue, QSet<QString>{"mspylite", "cocospy", "flexispy", "qustodio", "life360", "bark", "anydesk"});
    emptyScan = std::make_unique<SpywareScanFixture>(clock, catalogue);
    QCoro::waitFor(scan->repo->scan());
    QCoro::waitFor(emptyScan->repo->scan());
    ordinaryScan = std::make_unique<SpywareScanFixture>(clock, catalogue, QSet<QString>{"anydesk", "teamviewerqs"});
    QCoro::waitFor(ordinaryScan->repo->scan());
    for (const auto& app : scan->repo->getLastScannedApps()) {
      if (app.bundleId == QLatin1String("com.bark.app")) QCoro::waitFor(scan->repo->ignoreApp(app));
    }
    const QList<qint64> someDone = {101, 102, 103, 201, 202, 203, 204, 301};
    manuals = std::make_unique<ManualsGalleryFixture>(clock, *dashboard->dashboard, QStringLiteral("en"), someDone);
    manualsAr = std::make_unique<ManualsGalleryFixture>(clock, *dashboard->dashboard, QStringLiteral("ar"), someDone);
    QList<qint64> allDone;
    for (qint64 area = 1; area <= 6; ++area)
      for (qint64 guide = 1; guide <= 4; ++guide) allDone.append(area * 100 + guide);
    manualsDone = std::make_unique<ManualsGalleryFixture>(clock, *dashboard->dashboard, QStringLiteral("en"), allDone);
    engine.rootContext()->setContextProperty(QStringLiteral("galleryManuals"), manuals->feature.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryManualsAr"), manualsAr->feature.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryManualsDone"), manualsDone->feature.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScanCubit"), scan->cubit.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScanArea"), scan->area.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryEmptyScanCubit"), emptyScan->cubit.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryOrdinaryScanCubit"), ordinaryScan->cubit.get());
    const struct {
      const char* name;
      const char* snapshot;
      bool extensionOn;
      bool rulesRefused;
    } adBlockerScenes[] = {{"galleryAdBlockerOn", R"({"isEnabled": true})", true, false},
                           {"galleryAdBlockerSetup", R"({"isEnabled": true})", false, false},
                           {"galleryAdBlockerOff", R"({"isEnabled": false})", true, false},
                           {"galleryAdBlockerRulesFailed", R"({"isEnabled": true})", true, true}};
    for (int i = 0; i < 4; ++i) {
      adBlockers[i] = std::make_unique<AdBlockerFixture>();
      adBlockers[i]->extensionOn = adBlockerScenes[i].extensionOn;
      QCoro::waitFor(adBlockers[i]->makeCubit(adBlockerScenes[i].snapshot).refreshStatus());
      if (adBlockerScenes[i].rulesRefused) {
        QCoro::waitFor(adBlockers[i]->host.callApp(QStringLiteral("activationFinished"),
                                                   kestrix::platform::EncodableMap{{"ok", false}}));
      }
      adBlockerScreens[i] = std::make_unique<kestrix::mobile::AdBlockerScreens>(*adBlockers[i]->cubit, adBlockers[i]->clock);
      engine.rootContext()->setContextProperty(QString::fromLatin1(adBlockerScenes[i].name), adBlockerScreens[i].get());
    }
    using Tutorial = kestrix::mobile::ScreenUnlockTutorialCubit;
    const auto unlockTutorial = [&](const char* name, int steps, int step) {
      auto tutorial = std::make_unique<Tutorial>(steps, &tutorialSnapshots);
      for (int i = 0; i < step; ++i) tutorial->nextPage();
      engine.rootContext()->setContextProperty(QString::fromLatin1(name), tutorial.get());
      unlockTutorials.push_back(std::move(tutorial));
    };
    unlockTutorial("galleryUnlockTutorialIntro", Tutorial::kExplanationSteps, 0);
    unlockTutorial("galleryUnlockTutorialStep2", Tutorial::kExplanationSteps, 2);
    unlockTutorial("galleryUnlockTutorialFinal", Tutorial::kStepsWithCamera, 4);
    unlockTutorial("galleryUnlockTutorialCamera", Tutorial::kStepsWithCamera, 5);
  };
  const auto registerTypes = [] {
    kestrix::mobile::registerDashboardTypes();
    kestrix::mobile::registerSystemCheckTypes();
    LoginGalleryContext::registerTypes();
    kestrix::mobile::registerSarvTypes();
    kestrix::mobile::registerScreenUnlockTypes();
    kestrix::mobile::registerSpywareScanTypes();
    kestrix::mobile::registerReviewTypes();
    kestrix::mobile::registerAdBlockerTypes();
    kestrix::mobile::registerManualsTypes();
    kestrix::mobile::registerTheftAlarmTypes();
    kestrix::mobile::registerActivationFlowTypes();
    kestrix::mobile::registerInAppOnboardingTypes();
  };
  return runGallery(argc, argv,
                    {{QStringLiteral("Kestrix.Dashboard"), QStringLiteral("Kestrix.SystemCheck"),
                      QStringLiteral("Kestrix.SpyCamDetector"), QStringLiteral("Kestrix.LoginFlow"),
                      QStringLiteral("Kestrix.AppSettings"), QStringLiteral("Kestrix.Support"), QStringLiteral("Kestrix.Sarv"),
                      QStringLiteral("Kestrix.SpywareScan"), QStringLiteral("Kestrix.Review"), QStringLiteral("Kestrix.AdBlocker"),
                      QStringLiteral("Kestrix.Manuals"), QStringLiteral("Kestrix.TheftAlarm"), QStringLiteral("Kestrix.ScreenUnlock"),
                      QStringLiteral("Kestrix.ActivationFlow"), QStringLiteral("Kestrix.InAppOnboarding")},
                     registerTypes, prepare});
}
