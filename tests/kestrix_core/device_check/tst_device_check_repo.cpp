#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <map>
#include <set>

#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/dashboard/dashboard_adapters.h"
#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_core/device_check/ios_support_articles.h"
#include "kestrix_core/device_check/os_version_order.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/jailbreak/recording_jailbreak_detector.h"
#include "platform/storage/record_store.h"
#include "runner/test_registry.h"

namespace tst_device_check_repo {

using namespace kestrix::core;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// The latest-version files as the content service serves them: a version per article, or
// none (the file cannot be read). Records the articles asked for.
struct LatestVersions {
  std::map<QString, std::optional<QString>> files;
  QStringList asked;

  OsUpdateScanner::LatestVersionFetch fetch() {
    return [this](QString article) { return answer(std::move(article)); };
  }

  QCoro::Task<std::optional<QString>> answer(QString article) {
    asked.append(article);
    const auto file = files.find(article);
    co_return file == files.end() ? std::nullopt : file->second;
  }
};

HardwareProvider hardwareOf(const QString& machine, const QString& osVersion) {
  IosDeviceInfo ios;
  ios.machine = machine;
  ios.systemVersion = osVersion;
  return HardwareProvider(PackageInfo{}, DeviceInfo{osVersion, ios}, nullptr);
}

}  // namespace

class TestDeviceCheckRepo : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    dir_.emplace();
    store_.emplace(clock_);
    store_->init(dir_->path());
    registerDashboardAdapters(*store_);
    detector_ = std::make_unique<RecordingJailbreakDetector>();
    versions_ = LatestVersions{};
  }

  void cleanup() {
    repo_.reset();
    hardware_.reset();
    store_.reset();
    installAnalyticsService(nullptr);
    installCrashReporter(nullptr);
  }

  void versionOrder_data() {
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");
    QTest::newRow("last part as a number") << "16.7.10" << "16.7.9" << true;
    QTest::newRow("older last part") << "16.7.9" << "16.7.10" << false;
    QTest::newRow("longer") << "17.5.1" << "17.5" << true;
    QTest::newRow("trailing zero is equal") << "17.5.0" << "17.5" << false;
    QTest::newRow("equal") << "17.5" << "17.5" << false;
    QTest::newRow("major decides") << "18" << "17.9.9" << true;
    QTest::newRow("unknown version is older") << "1.0.0" << "12.0" << false;
    QTest::newRow("letters count as 0") << "17.x" << "17.0" << false;
    QTest::newRow("leading zeros") << "017.05" << "17.5" << false;
    // Parts beyond a machine word compare exactly: 2^64 + 17 neither wraps to 17 nor
    // saturates, and a part no integer type holds is no 0.
    QTest::newRow("part wrapping a machine word") << "18446744073709551633.5.1" << "17.5.1" << true;
    QTest::newRow("part beyond any integer type") << "99999999999999999999.1" << "17.5.1" << true;
    QTest::newRow("older than a long part") << "17.5.1" << "99999999999999999999.1" << false;
    QTest::newRow("long parts, last digit decides") << "18446744073709551633" << "18446744073709551632" << true;
    QTest::newRow("long parts, equal") << "18446744073709551633.0" << "18446744073709551633" << false;
  }
  void versionOrder() {
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(isNewerOsVersion(candidate, current), newer);
  }

  void theModelTableNamesEveryModelOnce() {
    std::map<QString, int> perArticle;
    std::set<QString> machines;
    for (const auto& [machine, article] : IosSupportArticles::table()) {
      ++perArticle[article];
      QVERIFY2(machines.insert(machine).second, qPrintable(machine));
    }
    QCOMPARE(machines.size(), size_t(55));
    QCOMPARE(perArticle, (std::map<QString, int>{{"HT212788", 22}, {"HT213407", 6}, {"HT213781", 27}}));
    QCOMPARE(IosSupportArticles::articleFor("iPhone9,4"), std::optional<QString>("HT212788"));
    QCOMPARE(IosSupportArticles::articleFor("iPhone10,6"), std::optional<QString>("HT213407"));
    QCOMPARE(IosSupportArticles::articleFor("iPhone16,4"), std::optional<QString>("HT213781"));
    QVERIFY(!IosSupportArticles::articleFor("iphone14,2"));
    QVERIFY(!IosSupportArticles::articleFor("iPhone17,1"));
  }

  // The first checks of a new repository: their events, results, score and chat facts.
  void theFirstChecks_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QVariant>("served");  // the file's version; invalid: it cannot be read
    QTest::addColumn<QVariant>("jailbreak");  // the device's answer; invalid: no answer
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("statusEvent");  // "OperationSystemUpdateStatus" properties
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("checkFailed");
    QTest::addColumn<QString>("facts");
    const QStringList usual{"DeviceNotJailbroken", "OperationSystemUpdateStatus"};
    QTest::newRow("update due") << "iPhone14,2" << "16.7.9" << QVariant("16.7.10") << QVariant(false) << usual
                                << R"({"needUpdate":true,"newVersion":"16.7.10","currentVersion":"16.7.9"})" << 30.0
                                << false << R"({"needUpdateOs":true,"isJailbroken":false})";
    QTest::newRow("up to date") << "iPhone10,1" << "16.7.10" << QVariant("16.7.10") << QVariant(false) << usual
                                << R"({"needUpdate":false,"newVersion":"16.7.10","currentVersion":"16.7.10"})"
                                << 99.962 << false << R"({"needUpdateOs":false,"isJailbroken":false})";
    QTest::newRow("unsupported model")
        << "iPhone17,1" << "18.1" << QVariant() << QVariant(false)
        << QStringList{"DeviceNotJailbroken", "UnsupportedOsUpdateDevice", "OperationSystemUpdateStatus"}
        << R"({"needUpdate":false,"newVersion":"18.1","currentVersion":"18.1"})" << 99.962 << false
        << R"({"needUpdateOs":false,"isJailbroken":false})";
    QTest::newRow("file cannot be read") << "iPhone12,1" << "17.5" << QVariant() << QVariant(false) << usual
                                         << R"({"needUpdate":false,"newVersion":"1.0.0","currentVersion":"17.5"})"
                                         << 99.962 << true << R"({"needUpdateOs":null,"isJailbroken":false})";
    QTest::newRow("jailbreak: no answer")
        << "iPhone12,1" << "17.5" << QVariant("17.5") << QVariant() << QStringList{"OperationSystemUpdateStatus"}
        << R"({"needUpdate":false,"newVersion":"17.5","currentVersion":"17.5"})" << 99.962 << false
        << R"({"needUpdateOs":false,"isJailbroken":null})";
  }
  void theFirstChecks() {
    QFETCH(QString, machine);
    QFETCH(QString, device);
    QFETCH(QVariant, served);
    QFETCH(QVariant, jailbreak);
    QFETCH(QStringList, events);
    QFETCH(QString, statusEvent);
    QFETCH(double, score);
    QFETCH(bool, checkFailed);
    QFETCH(QString, facts);
    if (const auto article = IosSupportArticles::articleFor(machine); article && served.isValid()) {
      versions_.files[*article] = served.toString();
    }
    detector_->setAnswer(jailbreak.isValid() ? std::optional<bool>(jailbreak.toBool()) : std::nullopt);
    makeRepo(machine, device);

    QCOMPARE(trackedNames(), events);
    QCOMPARE(analytics_->tracked().back().properties, Json::parse(statusEvent.toStdString()));
    if (events.contains("UnsupportedOsUpdateDevice")) {
      QCOMPARE(analytics_->tracked()[1].properties, Json({{"machineName", machine.toStdString()}}));
      QVERIFY(versions_.asked.isEmpty());
    }
    QCOMPARE(repo_->getScore(), score);
    QCOMPARE(repo_->osUpdateScanner().lastCheckFailed(), checkFailed);
    QCOMPARE(repo_->getAdditionalChatData(), Json::parse(facts.toStdString()));
    QCOMPARE(repo_->featureType(), FeatureType::deviceCheck);
  }

  // A scan sends none of the first checks' events; each check announces the score and the
  // base scan once more, and the last-scan date is recorded.
  void aScanAnnouncesTheScoreThriceAndSendsNoEvents() {
    versions_.files["HT213781"] = "17.5";
    makeRepo("iPhone14,2", "17.4");
    QCOMPARE(repo_->getScore(), 30.0);
    versions_.files["HT213781"] = "17.4";
    detector_->setAnswer(true);
    const size_t eventsBefore = analytics_->tracked().size();
    QSignalSpy scores(repo_.get(), &BaseDashboardRepo::scoreUpdated);
    QVERIFY(!taskFailure(repo_->scan()));
    QCOMPARE(scores.size(), 3);
    QCOMPARE(scores.last().first().toDouble(), 99.962);
    QCOMPARE(analytics_->tracked().size(), eventsBefore);
    QVERIFY(repo_->jailbreakScanner().isJailbroken());
    QVERIFY(repo_->getLastScanDate().has_value());
  }

  // A scan whose OS-update check could not be done, or whose jailbreak check got no answer,
  // is no completed scan either: the failure reaches the caller and no date is recorded.
  void aCheckWithoutAnAnswerIsNoCompletedScan_data() {
    QTest::addColumn<bool>("fileReadable");
    QTest::addColumn<bool>("jailbreakAnswers");
    QTest::addColumn<QString>("facts");
    QTest::newRow("OS-update file cannot be read") << false << true << R"({"needUpdateOs":null,"isJailbroken":false})";
    QTest::newRow("jailbreak: no answer") << true << false << R"({"needUpdateOs":false,"isJailbroken":null})";
  }
  void aCheckWithoutAnAnswerIsNoCompletedScan() {
    QFETCH(bool, fileReadable);
    QFETCH(bool, jailbreakAnswers);
    QFETCH(QString, facts);
    versions_.files["HT213781"] = "17.5";
    makeRepo("iPhone14,2", "17.5");
    if (!fileReadable) versions_.files["HT213781"] = std::nullopt;
    if (!jailbreakAnswers) detector_->setAnswer(std::nullopt);
    QVERIFY_THROWS_EXCEPTION(CheckNotDoneException, std::rethrow_exception(taskFailure(repo_->scan())));
    QVERIFY(!repo_->getLastScanDate().has_value());
    QCOMPARE(repo_->getAdditionalChatData(), Json::parse(facts.toStdString()));
  }

  // An OS-update check that could not read the latest version is no verdict either: an
  // update found due before stays due for the score (the tiles and facts say unknown).
  void aFailedOsCheckKeepsTheAnswerBefore() {
    versions_.files["HT213781"] = "17.6";
    makeRepo("iPhone14,2", "17.5");
    QCOMPARE(repo_->getScore(), 30.0);
    versions_.files["HT213781"] = std::nullopt;
    QVERIFY(taskFailure(repo_->scan()));
    QCOMPARE(repo_->getScore(), 30.0);
    QVERIFY(!repo_->osUpdateScanner().updateDue().has_value());
  }

  // A jailbreak check that cannot be done is no verdict: the scanner marks it failed (the
  // answer before it stays, but reads as unknown) and reports the device's failure itself,
  // once per check; the scan ends before its date is recorded, saying only that the check
  // could not be done; the score is announced so the screens redraw, and the next check that
  // answers clears the mark. The first check at construction is marked and reported the same
  // way. The support chat's facts say unknown (null) while the mark stands.
  void aFailingJailbreakCheckIsNoCompletedScan() {
    const auto crashes = std::make_shared<RecordingCrashReporter>();
    QCoro::waitFor(crashes->start({QStringLiteral("dsn")}));
    installCrashReporter(crashes);
    detector_->setFails(true);
    versions_.files["HT213781"] = "17.5";
    makeRepo("iPhone14,2", "17.5");
    QVERIFY(repo_->jailbreakScanner().lastCheckFailed());
    QVERIFY(!trackedNames().contains("DeviceNotJailbroken"));
    QCOMPARE(repo_->getAdditionalChatData(), Json::parse(R"({"needUpdateOs":false,"isJailbroken":null})"));
    QTRY_COMPARE(crashes->events().size(), 1);

    versions_.files["HT213781"] = "17.6";
    QSignalSpy scores(repo_.get(), &BaseDashboardRepo::scoreUpdated);
    QSignalSpy answers(&repo_->jailbreakScanner(), &JailbreakScanner::status);
    const std::exception_ptr failure = taskFailure(repo_->scan());
    QVERIFY_THROWS_EXCEPTION(CheckNotDoneException, std::rethrow_exception(failure));
    QTRY_COMPARE(crashes->events().size(), 2);
    for (const auto& reported : crashes->events()) {
      QVERIFY2(reported.event.errorType.endsWith("PlatformException"), qPrintable(reported.event.errorType));
      QCOMPARE(reported.breadcrumbs.last(), std::optional<QString>("jailbreak check"));
    }
    QVERIFY(repo_->jailbreakScanner().lastCheckFailed());
    QVERIFY(answers.isEmpty());
    QVERIFY(repo_->osUpdateScanner().needUpdateOs());
    QVERIFY(!repo_->getLastScanDate().has_value());
    QCOMPARE(scores.size(), 2);  // the OS-update check and the failed jailbreak check
    QCOMPARE(repo_->getScore(), 30.0);

    detector_->setFails(false);
    QVERIFY(!taskFailure(repo_->scan()));
    QVERIFY(!repo_->jailbreakScanner().lastCheckFailed());
    QVERIFY(repo_->getLastScanDate().has_value());
    QCOMPARE(repo_->getAdditionalChatData(), Json::parse(R"({"needUpdateOs":true,"isJailbroken":false})"));

    // A known answer is no longer reported once a later check fails.
    detector_->setAnswer(true);
    QVERIFY(!taskFailure(repo_->scan()));
    detector_->setFails(true);
    QVERIFY(taskFailure(repo_->scan()));
    QCOMPARE(repo_->getAdditionalChatData(), Json::parse(R"({"needUpdateOs":true,"isJailbroken":null})"));
  }

 private:
  void makeRepo(const QString& machine, const QString& osVersion) {
    hardware_ = std::make_unique<HardwareProvider>(hardwareOf(machine, osVersion));
    repo_ = std::make_unique<DeviceCheckRepo>(
        *hardware_, versions_.fetch(), *detector_,
        store_->openMemoryBox<BaseDashboardSettings>(QStringLiteral("repos_settings_key")), clock_);
  }

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names.append(event.name);
    return names;
  }

  FakeClock clock_;
  std::optional<QTemporaryDir> dir_;
  std::optional<RecordStore> store_;
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<RecordingJailbreakDetector> detector_;
  LatestVersions versions_;
  std::unique_ptr<HardwareProvider> hardware_;
  std::unique_ptr<DeviceCheckRepo> repo_;
};

KESTRIX_CORE_TEST(TestDeviceCheckRepo)

}  // namespace tst_device_check_repo

#include "tst_device_check_repo.moc"
