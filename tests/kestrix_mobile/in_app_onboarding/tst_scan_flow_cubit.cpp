#include <QTest>
#include <memory>
#include <stdexcept>

#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_core/sarv/email_sarv_model.h"
#include "kestrix_core/sarv/sarv_storage.h"
#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/catalogue_fixture.h"
#include "kestrix_mobile/in_app_onboarding/scan_flow_cubit.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_fixture.h"
#include "l10n/app_localizations_lookup.h"
#include "platform/async/fake_clock.h"
#include "platform/jailbreak/recording_jailbreak_detector.h"
#include "runner/test_registry.h"

namespace tst_scan_flow_cubit {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

// The latest OS version the content service names; none: it cannot be read.
std::optional<QString> latestVersion;

QCoro::Task<std::optional<QString>> latest(QString) { co_return latestVersion; }

QCoro::Task<std::shared_ptr<EmailSarvModel>> refuse(QString) {
  throw std::runtime_error("No auth token");
  co_return std::shared_ptr<EmailSarvModel>();
}

QCoro::Task<std::shared_ptr<EmailSarvModel>> answer(std::shared_ptr<EmailSarvModel> model) { co_return model; }

}  // namespace

class TestScanFlowCubit : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    latestVersion = QStringLiteral("17.5");
    detector_.setFails(false);
    detector_.setAnswer(false);
    store_.emplace(clock_);
    registerDashboardAdapters(*store_);
    deviceCheck_ = std::make_unique<DeviceCheckRepo>(
        phone_, latest, detector_, store_->openMemoryBox<BaseDashboardSettings>(QStringLiteral("repos_settings_key")),
        clock_);
  }

  // An up-to-date phone before the other checks have run: nothing found, the location and
  // data-leak rows invite action.
  void aFreshFlowRecommendsScans() {
    SpywareScanFixture apps(clock_, {});
    ScanFlowCubit cubit(*deviceCheck_, *apps.repo, refuse);
    QCOMPARE(rows(cubit), (QStringList{"OS update|Installed|green", "Jailbreak|Not detected|green",
                                       "Spyware|Deep scan recommended|blue", "Location|Possible exposure|blue",
                                       "Data leaks|Scan recommended|blue"}));
  }

  // The device facts once checked: an update due, a jailbreak check that could not run
  // (never "Not detected"), one dangerous app.
  void rowsFollowTheChecks() {
    latestVersion = QStringLiteral("17.6");
    detector_.setFails(true);
    QVERIFY(!taskFailure(deviceCheck_->osUpdateScanner().startScan()));
    QVERIFY(taskFailure(deviceCheck_->jailbreakScanner().startScan()));
    SpywareScanFixture apps(clock_, {catalogueEntry("zeta", "dangerous", "Zeta"), catalogueEntry("plain", "other", "Plain")},
                            {"zeta", "plain"});
    QVERIFY(!taskFailure(apps.repo->scan()));
    ScanFlowCubit cubit(*deviceCheck_, *apps.repo, refuse);
    const QList<ScanItem> items = cubit.getScanItems(*texts_);
    QCOMPARE(items[0].description,
             QStringLiteral(u"Your device's operating system is out-of-date.\nYour OS version: \u206817.5\u2069\n"
                            u"The latest OS version: \u206817.6\u2069"));
    QCOMPARE(rows(cubit), (QStringList{"OS update|Not installed|red", "Jailbreak|Couldn’t be checked|blue",
                                       "Spyware|1 dangerous app found|red", "Location|Possible exposure|blue",
                                       "Data leaks|Scan recommended|blue"}));
  }

  // A device check that could not be done reads as such, never as safe: the OS-update file
  // that cannot be read, a jailbreak check that fails or gets no answer.
  void aCheckThatCouldNotBeDoneSaysSo_data() {
    QTest::addColumn<bool>("fileReadable");
    QTest::addColumn<int>("jailbreak");  // 0: answers "no", 1: fails, 2: no answer
    QTest::addColumn<QStringList>("deviceRows");
    QTest::newRow("OS-update file cannot be read")
        << false << 0 << QStringList{"OS update|Couldn’t be checked|blue", "Jailbreak|Not detected|green"};
    QTest::newRow("jailbreak check fails")
        << true << 1 << QStringList{"OS update|Installed|green", "Jailbreak|Couldn’t be checked|blue"};
    QTest::newRow("jailbreak check gets no answer")
        << true << 2 << QStringList{"OS update|Installed|green", "Jailbreak|Couldn’t be checked|blue"};
  }
  void aCheckThatCouldNotBeDoneSaysSo() {
    QFETCH(bool, fileReadable);
    QFETCH(int, jailbreak);
    QFETCH(QStringList, deviceRows);
    if (!fileReadable) latestVersion = std::nullopt;
    detector_.setFails(jailbreak == 1);
    if (jailbreak == 2) detector_.setAnswer(std::nullopt);
    QVERIFY(!taskFailure(deviceCheck_->osUpdateScanner().startScan()));
    QCOMPARE(bool(taskFailure(deviceCheck_->jailbreakScanner().startScan())), jailbreak != 0);
    SpywareScanFixture apps(clock_, {});
    ScanFlowCubit cubit(*deviceCheck_, *apps.repo, refuse);
    QCOMPARE(rows(cubit).mid(0, 2), deviceRows);
  }

  // A refused check (signed out), one the repository answered with none or with an address
  // the service has not scanned changes nothing; an answer sets the row; the location answer
  // stays.
  void theEmailCheckSetsTheDataLeakRow() {
    SpywareScanFixture apps(clock_, {});
    std::shared_ptr<EmailSarvModel> next;
    bool fail = true;
    ScanFlowCubit cubit(*deviceCheck_, *apps.repo, [&](QString email) {
      return fail ? refuse(std::move(email)) : answer(next);
    });
    cubit.setHasLocationIssue();
    QCOMPARE(QCoro::waitFor(cubit.scanEmail(QStringLiteral("me@example.com"))).outcome,
             ScanEmailResult::Outcome::failed);
    QVERIFY(!cubit.state().hasDataLeakIssue);

    // The repository answers none when the check failed there.
    fail = false;
    QCOMPARE(QCoro::waitFor(cubit.scanEmail(QStringLiteral("me@example.com"))).outcome,
             ScanEmailResult::Outcome::failed);
    QCOMPARE(rows(cubit).last(), QStringLiteral("Data leaks|Scan recommended|blue"));

    // An address the service has not scanned has no breaches counted and no finding either.
    // Nothing stored under its id: a model keeps the scan item it was made with.
    const auto storage =
        std::make_shared<SarvStorage>(store_->openMemoryBox<EmailSarvDataModel>(QStringLiteral("sarv_box")));
    EmailSarvDataModel clean;
    next = std::make_shared<EmailSarvModel>(clean, storage, nullptr, clock_);
    QCOMPARE(QCoro::waitFor(cubit.scanEmail(QStringLiteral("safe@example.com"))).outcome,
             ScanEmailResult::Outcome::failed);
    QCOMPARE(rows(cubit).last(), QStringLiteral("Data leaks|Scan recommended|blue"));

    clean.scanDate = 1767225600;
    next = std::make_shared<EmailSarvModel>(clean, storage, nullptr, clock_);
    QCOMPARE(QCoro::waitFor(cubit.scanEmail(QStringLiteral("safe@example.com"))).outcome,
             ScanEmailResult::Outcome::noLeaks);
    QCOMPARE(rows(cubit).last(), QStringLiteral("Data leaks|No leaks found|green"));

    EmailSarvDataModel leaked = clean;
    leaked.breachCount = 3;
    leaked.types = {"password", "phone"};
    next = std::make_shared<EmailSarvModel>(leaked, storage, nullptr, clock_);
    const ScanEmailResult found = QCoro::waitFor(cubit.scanEmail(QStringLiteral("me@example.com")));
    QCOMPARE(found.outcome, ScanEmailResult::Outcome::leaks);
    QCOMPARE(found.breachesCount, 3);
    QCOMPARE(found.visibleItems, (QStringList{"password", "phone"}));
    QCOMPARE(rows(cubit).mid(3), (QStringList{"Location|Possible exposure|red", "Data leaks|Data leaks found|red"}));
  }

 private:
  QStringList rows(const ScanFlowCubit& cubit) const {
    QStringList shown;
    for (const ScanItem& item : cubit.getScanItems(*texts_)) {
      const char* status = item.status == ScanStatus::green ? "green" : item.status == ScanStatus::blue ? "blue" : "red";
      shown << item.analyticsName + u'|' + item.statusText + u'|' + QLatin1String(status);
    }
    return shown;
  }

  FakeClock clock_;
  std::optional<RecordStore> store_;
  RecordingJailbreakDetector detector_;
  const HardwareProvider phone_{{}, {QStringLiteral("17.5"), {.machine = QStringLiteral("iPhone14,2")}}, nullptr};
  std::unique_ptr<DeviceCheckRepo> deviceCheck_;
  std::shared_ptr<kestrix::l10n::AppLocalizations> texts_ = kestrix::l10n::lookupAppLocalizations(QLocale("en"));
};

KESTRIX_CORE_TEST(TestScanFlowCubit)

}  // namespace tst_scan_flow_cubit

#include "tst_scan_flow_cubit.moc"
