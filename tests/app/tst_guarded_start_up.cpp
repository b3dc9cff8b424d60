/*
 * Tests runGuarded and the list of start-up steps. The real steps come in a fixed order, and an
 * early failure among them is reported through the crash reporter that the first step installs.
 * For steps built here, each failing step is reported once as a MainError event, and no step after
 * it runs. init gives every test a fresh, started recording reporter and installs it globally, and
 * cleanup removes it.
 */
#include <QTest>
#include <stdexcept>

#include "app/app_services.h"
#include "app/guarded_start_up.h"
#include "app/start_up_host.h"
#include "app/start_up_sequence.h"
#include "platform/remote_config/active_remote_config_client.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/engine/start_up_trace.h"
#include "runner/test_registry.h"

namespace tst_guarded_start_up {

using namespace kestrix;
using namespace kestrix::platform;

class TestGuardedStartUp : public QObject {
  Q_OBJECT

  std::shared_ptr<RecordingCrashReporter> reporter_;

 private slots:
  void init() {
    // A new reporter for each test means events().size() counts only this test's reports.
    reporter_ = std::make_shared<RecordingCrashReporter>();
    QCoro::waitFor(reporter_->start({}));
    installCrashReporter(reporter_);
  }
  void cleanup() { installCrashReporter(nullptr); }

  void theStepsRunInTheirOrder() {
    QStringList names;
    // There are ten steps, from initSentry to initUniLinks, and runGuarded returns the name of the
    // first one that fails.
    for (const app::StartUpStep& step : startUpSteps(QDir::tempPath(), reporter_)) names << step.name;
    QCOMPARE(names, (QStringList{"initSentry", "initHive", "Firebase.initializeApp", "RemoteConfig.create",
                                 "AuthApiClient.initialize", "UserAttribution.initialize", "Analytics.initialize",
                                 "UserAttribution.attribute", "_main", "initUniLinks"}));
  }

  // The real steps, failing early: the report goes through the reporter the first step
  // installed, and nothing after the failing step starts.
  void anEarlyFailureIsReportedThroughTheInstalledReporter_data() {
    QTest::addColumn<bool>("directoriesUnusable");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("error");
    // An empty expected error matches any message, because every string contains the empty string.
    QTest::newRow("directories cannot be made") << true << "initHive" << "";
    QTest::newRow("push service refuses") << false << "Firebase.initializeApp" << "unavailable";
  }
  void anEarlyFailureIsReportedThroughTheInstalledReporter() {
    QFETCH(bool, directoriesUnusable);
    QFETCH(QString, failing);
    QFETCH(QString, error);
    test::StartUpHost host;
    // The push step is refused in both rows, but in the first row initHive fails before it is
    // reached.
    host.refuse(QStringLiteral("push initializeApp"));
    // With no reporter installed, the report can only reach reporter_ if a step installs it, which
    // is what activeCrashReporter() is compared against below.
    installCrashReporter(nullptr);
    QString dataDirectory = host.dataDirectory() + QStringLiteral("/device");
    if (directoriesUnusable) {
      // A plain file at the data directory's path keeps the directories from being made there.
      QFile file(dataDirectory);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const auto failed = QCoro::waitFor(app::runGuarded(startUpSteps(dataDirectory, reporter_)));

    QCOMPARE(failed, failing);
    QVERIFY(activeCrashReporter() == reporter_);
    QCOMPARE(reporter_->events().size(), 1);
    const CrashEvent& event = reporter_->events().front().event;
    QCOMPARE(event.tags.value(QStringLiteral("eventName")), QStringLiteral("MainError"));
    QVERIFY2(event.message.contains(error), qPrintable(event.message));
    // With no remote config client and no AppServices left, no step after the failing one ran.
    QVERIFY(!activeRemoteConfigClient());
    QVERIFY(!app::AppServices::exists());
  }

  void eachFailingStepIsReportedOnceAndEndsStartUp_data() {
    QTest::addColumn<int>("failing");
    // Row -1 lets every step succeed, and rows 0 to 4 make that step throw.
    for (int step = -1; step < 5; ++step) QTest::addRow("step %d", step) << step;
  }
  void eachFailingStepIsReportedOnceAndEndsStartUp() {
    QFETCH(int, failing);
    QStringList ran;
    std::vector<app::StartUpStep> steps;
    for (int index = 0; index < 5; ++index) {
      const QString name = QStringLiteral("step%1").arg(index);
      // ran is captured by reference so that each step records itself as it starts, while name,
      // index and failing are copied into each lambda.
      steps.push_back({name, [&ran, name, index, failing]() -> QCoro::Task<> {
                         ran << name;
                         if (index == failing) throw std::runtime_error("broken " + name.toStdString());
                         co_return;
                       }});
    }

    StartUpTrace trace;
    const std::optional<QString> failed = QCoro::waitFor(app::runGuarded(std::move(steps), &trace));

    QStringList traced;  // every step that ran, the failing one too
    for (const StartUpTrace::Step& step : trace.steps()) traced << step.name;
    // The trace matches ran, so the failing step is traced and no later step is.
    QCOMPARE(traced, ran);

    if (failing < 0) {
      QCOMPARE(failed, std::nullopt);
      QCOMPARE(ran.size(), 5);
      QVERIFY(reporter_->events().isEmpty());
      return;
    }
    QCOMPARE(failed, QStringLiteral("step%1").arg(failing));
    // For example, failing step 2 leaves step0, step1 and step2 in ran, which is three entries.
    QCOMPARE(ran.size(), failing + 1);
    QCOMPARE(reporter_->events().size(), 1);
    const CrashEvent& event = reporter_->events().front().event;
    QCOMPARE(event.tags.value(QStringLiteral("eventName")), QStringLiteral("MainError"));
    QVERIFY2(event.message.contains(QStringLiteral("broken step%1").arg(failing)), qPrintable(event.message));
  }
};

KESTRIX_CORE_TEST(TestGuardedStartUp)

}  // namespace tst_guarded_start_up

#include "tst_guarded_start_up.moc"
