/*
 * Tests crash-reporting start-up. It covers sessionId, the early initSentry start, and the later
 * initSentryApp, which restarts the reporter around running the app. It also checks that failures
 * of detached tasks get reported. init installs a RecordingCrashReporter and a
 * RecordingAnalyticsService whose id is anon-7. cleanup removes both and resets the
 * detached-failure handler, so a handler from one test does not reach the next.
 */
#include <QRegularExpression>
#include <QTest>

#include "kestrix_core/common/check_not_done_exception.h"
#include "kestrix_core/common/log_capture.h"
#include "kestrix_core/common/sentry_setup.h"
#include "kestrix_core/common/task_failure.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/analytics/session_id.h"
#include "platform/async/detach.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "runner/test_registry.h"

namespace tst_sentry_setup {

using namespace kestrix::core;
using namespace kestrix::platform;

class TestSentrySetup : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    reporter_ = std::make_shared<RecordingCrashReporter>();
    analytics_ = std::make_shared<RecordingAnalyticsService>("anon-7");
    installCrashReporter(reporter_);
    installAnalyticsService(analytics_);
  }

  void cleanup() {
    installCrashReporter(nullptr);
    installAnalyticsService(nullptr);
    kestrix::setDetachedFailureHandler({});
  }

  void sessionIdIsOneVersion4UuidPerProcess() {
    const QString id = sessionId();
    // The expected form is lowercase hex, with version nibble 4 and a variant nibble of 8, 9, a or
    // b.
    QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                .match(id)
                .hasMatch());
    // A second call returns the same id, not a new one.
    QCOMPARE(sessionId(), id);
  }

  void earlyStartTagsTheSession() {
    QCoro::waitFor(initSentry());
    CrashReporterOptions expected;
    // The DSN is compared against the options initOptions fills, not against a literal.
    initOptions(expected);
    QVERIFY(reporter_->isStarted());
    QCOMPARE(reporter_->options().dsn, expected.dsn);
    // The early start tags only the session; the analytics id is added later, by initSentryApp.
    QCOMPARE(reporter_->tags(), (QMap<QString, QString>{{"sessionId", sessionId()}}));
  }

  void earlyStartFailureIsLoggedAndStartUpGoesOn_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("start fails") << true;
    QTest::newRow("no reporter") << false;
  }

  void earlyStartFailureIsLoggedAndStartUpGoesOn() {
    QFETCH(bool, installed);
    reporter_->setStartFails(true);
    // In the no-reporter row the failing reporter is uninstalled, so it is never called.
    if (!installed) installCrashReporter(nullptr);
    LogCapture log;

    // A null exception_ptr means initSentry finished without throwing. Its failure shows up
    // instead as one warning in the SENTRY category.
    QCOMPARE(taskFailure(initSentry()), std::exception_ptr());
    QVERIFY(!reporter_->isStarted());
    QCOMPARE(log.inCategory("SENTRY").size(), 1);
    QCOMPARE(log.inCategory("SENTRY")[0].type, QtWarningMsg);
  }

  void appStartRestartsRunsTheAppThenTagsTheScope() {
    QCoro::waitFor(initSentry());
    QStringList journalWhenRunnerRan;
    // The runner copies the journal while it runs, to show what had happened by then.
    QCoro::waitFor(initSentryApp([&] { journalWhenRunnerRan = reporter_->journal(); }));

    // Three entries come before the runner, the last a start, so the restart happens before the
    // app runs; the two tags are added after it.
    QCOMPARE(journalWhenRunnerRan.size(), 3);
    QCOMPARE(journalWhenRunnerRan.last(), reporter_->journal()[2]);
    QVERIFY(journalWhenRunnerRan.last().startsWith("start"));
    QCOMPARE(reporter_->journal().mid(3),
             (QStringList{"tag sessionId=" + sessionId(), "tag eventlineId=anon-7"}));
    QCOMPARE(reporter_->tags(),
             (QMap<QString, QString>{{"sessionId", sessionId()}, {"eventlineId", "anon-7"}}));
  }

  void appStartAfterAFailedEarlyStartStillReports() {
    reporter_->setStartFails(true);
    // A failed early start does not stop the app start from starting the reporter and adding the
    // tags.
    QCoro::waitFor(initSentry());
    reporter_->setStartFails(false);
    QCoro::waitFor(initSentryApp([] {}));
    QVERIFY(reporter_->isStarted());
    QCOMPARE(reporter_->tags().value("eventlineId"), "anon-7");
  }

  void appStartPassesFailuresOn_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("start fails") << "start";
    QTest::newRow("runner throws") << "runner";
    QTest::newRow("no analytics service") << "analytics";
    QTest::newRow("no reporter") << "reporter";
  }

  void appStartPassesFailuresOn() {
    QFETCH(QString, failure);
    reporter_->setStartFails(failure == "start");
    if (failure == "analytics") installAnalyticsService(nullptr);
    if (failure == "reporter") installCrashReporter(nullptr);
    bool ran = false;
    const std::exception_ptr error = taskFailure(initSentryApp([&] {
      ran = true;
      if (failure == "runner") throw std::runtime_error("tree failed");
    }));
    QVERIFY(error);
    // The runner is called only when start succeeds or only the analytics service is missing, so
    // the missing service fails after the app ran. In no row is the eventlineId tag set.
    QCOMPARE(ran, failure == "runner" || failure == "analytics");
    QVERIFY(!reporter_->tags().contains("eventlineId"));
  }

  // All but a check that could not be done: the check itself reported why.
  void detachedFailuresReachTheReporterAfterAppStart() {
    QCoro::waitFor(initSentryApp([] {}));
    // Each lambda is called at once to produce the task. The unreachable co_return makes the body
    // a coroutine, so the throw happens inside the task, not at the call.
    kestrix::detach([]() -> QCoro::Task<> {
      throw CheckNotDoneException("The jailbreak check could not be done");
      co_return;
    }(), "system check scan");
    kestrix::detach([]() -> QCoro::Task<> {
      throw std::runtime_error("lost task");
      co_return;
    }(), "Refresh ad blocker");
    // QTRY_COMPARE keeps the event loop running until the detached tasks have failed. Only the
    // runtime_error produces an event, and the last breadcrumb is the second task's label.
    QTRY_COMPARE(reporter_->events().size(), 1);
    QCOMPARE(reporter_->events()[0].event.message, "lost task");
    QCOMPARE(reporter_->breadcrumbs().last(), std::optional<QString>("Refresh ad blocker"));
  }

 private:
  std::shared_ptr<RecordingCrashReporter> reporter_;
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

KESTRIX_CORE_TEST(TestSentrySetup)

}  // namespace tst_sentry_setup

#include "tst_sentry_setup.moc"
