/*
 * Tests AdBlockerRepo against a scripted host on the other end of an in-process messenger pair.
 * Each test builds a Fixture whose AdBlockerHostScript records, answers and can hold back the
 * repo's channel calls, while the repo keeps its dashboard settings in a memory box of a
 * RecordStore on a fake clock. init() installs recording analytics and crash services process-wide
 * and cleanup() removes them, so one test's events never reach another's recorders. The cases
 * cover parsing the host's status map, mapping host errors to AdBlockerException, joining
 * concurrent enable and rule-update calls, and turning the host's activationFinished call into
 * analytics and crash events.
 */
#include <QTest>
#include <memory>

#include "kestrix_core/ad_blocker/ad_blocker_exception.h"
#include "kestrix_core/ad_blocker/ad_blocker_repo.h"
#include "kestrix_core/ad_blocker/ad_blocker_host_script.h"
#include "kestrix_core/common/base_dashboard_settings_adapter.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/recording_crash_reporter.h"
#include "platform/storage/record_store.h"
#include "runner/test_registry.h"

namespace tst_ad_blocker_repo {

using namespace kestrix::platform;
using kestrix::core::AdBlockerException;
using kestrix::core::AdBlockerPlatformStatus;
using kestrix::core::AdBlockerRepo;

namespace {

// The repo and the host script are both built with this prefix, so their channel names match and
// calls meet.
const QString kPrefix = QStringLiteral("app.kestrix.test");

// A status answer with only the flag and the rule count. Tests read the count back to tell one
// host answer from another.
EncodableMap status(bool extensionEnabled, qint64 rulesCount) {
  return {{"extensionEnabled", extensionEnabled}, {"rulesCount", rulesCount}};
}

}  // namespace

class TestAdBlockerRepo : public QObject {
  Q_OBJECT

  struct Fixture {
    // Member order matters. The clock comes before the store that takes it, and the pair before
    // the host and the repo that use it. Members are destroyed in reverse, so the repo goes first.
    FakeClock clock;
    RecordStore store{clock};
    LocalMessengerPair pair;
    AdBlockerHostScript host{pair.hostSide(), kPrefix};
    std::unique_ptr<AdBlockerRepo> repo;

    Fixture() {
      // The settings adapter is registered before the repo's BaseDashboardSettings box is opened.
      store.registerAdapter(std::make_shared<kestrix::core::BaseDashboardSettingsAdapter>());
      repo = std::make_unique<AdBlockerRepo>(
          pair.appSide(), kPrefix,
          store.openMemoryBox<kestrix::core::BaseDashboardSettings>(QStringLiteral("repos_settings_key")), clock);
    }
  };

 private slots:
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    crashes_ = std::make_shared<RecordingCrashReporter>();
    // The crash reporter is started and waited for before it is installed, so it is ready when the
    // first test code runs.
    QCoro::waitFor(crashes_->start({"dsn"}));
    installCrashReporter(crashes_);
  }
  void cleanup() {
    // Uninstalling both services keeps later tests from recording into this test's instances.
    installAnalyticsService(nullptr);
    installCrashReporter(nullptr);
  }

  // The host's answer as the status: absent and null keys keep the defaults, integers come
  // as 32 or 64 bits, and a value of another type fails the call, naming the key.
  void readsTheHostsStatus_data() {
    // refusedKey is text the error message must contain, or empty when the call should succeed
    // with the expected status.
    QTest::addColumn<EncodableValue>("answer");
    QTest::addColumn<AdBlockerPlatformStatus>("expected");
    QTest::addColumn<QString>("refusedKey");
    // The same millisecond count the 64-bit row sends, as the QDateTime it should become.
    const QDateTime december = QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1797292800000));
    // An absent answer reads as the default status, not as an error.
    QTest::newRow("nothing") << EncodableValue() << AdBlockerPlatformStatus{} << QString();
    QTest::newRow("32-bit integers")
        << EncodableValue(EncodableMap{{"extensionEnabled", true}, {"rulesVersion", "2026.12.1"},
                                       {"rulesUpdatedAt", qint32(0)}, {"rulesCount", qint32(52)}, {"rulesTier", "standard"}})
        << AdBlockerPlatformStatus{true, QStringLiteral("2026.12.1"), QDateTime::fromMSecsSinceEpoch(0), 52,
                                   QStringLiteral("standard")}
        << QString();
    QTest::newRow("64-bit integers")
        << EncodableValue(EncodableMap{{"rulesUpdatedAt", qint64(1797292800000)}, {"rulesCount", qint64(7)}})
        << AdBlockerPlatformStatus{false, std::nullopt, december, 7, std::nullopt} << QString();
    // Null values keep the defaults, and a key the status does not know, such as "other", is
    // ignored.
    QTest::newRow("nulls") << EncodableValue(EncodableMap{{"extensionEnabled", nullptr}, {"rulesCount", nullptr},
                                                          {"rulesVersion", nullptr}, {"other", "kept out"}})
                           << AdBlockerPlatformStatus{} << QString();
    QTest::newRow("text for a flag") << EncodableValue(EncodableMap{{"extensionEnabled", "yes"}})
                                     << AdBlockerPlatformStatus{} << "extensionEnabled";
    QTest::newRow("text for a count") << EncodableValue(EncodableMap{{"rulesCount", "52"}})
                                      << AdBlockerPlatformStatus{} << "rulesCount";
    QTest::newRow("fraction for a date") << EncodableValue(EncodableMap{{"rulesUpdatedAt", 1.5}})
                                         << AdBlockerPlatformStatus{} << "rulesUpdatedAt";
    QTest::newRow("number for a version") << EncodableValue(EncodableMap{{"rulesVersion", 3}})
                                          << AdBlockerPlatformStatus{} << "rulesVersion";
    // An answer that is not a map fails, with "map" in the message.
    QTest::newRow("not a map") << EncodableValue(true) << AdBlockerPlatformStatus{} << "map";
  }
  void readsTheHostsStatus() {
    QFETCH(EncodableValue, answer);
    QFETCH(AdBlockerPlatformStatus, expected);
    QFETCH(QString, refusedKey);
    Fixture f;
    f.host.answer = [answer](const MethodCall&) { return answer; };
    // runTask gives an outcome holding either the value or the error, so both branches below can
    // inspect it.
    const auto outcome = runTask(f.repo->getStatus());
    QCOMPARE(f.host.methods(), QStringList{"getStatus"});
    if (refusedKey.isEmpty()) {
      QVERIFY(outcome.value);
      QVERIFY(*outcome.value == expected);
      // A successful read is kept as lastStatus; a refused one leaves it empty, as the else branch
      // checks.
      QVERIFY(f.repo->lastStatus() == expected);
      // Parsed timestamps come out in local time.
      if (expected.rulesUpdatedAt) QCOMPARE(outcome.value->rulesUpdatedAt->timeSpec(), Qt::LocalTime);
    } else {
      const auto refused = outcome.errorAs<std::invalid_argument>();
      QVERIFY(refused);
      QVERIFY2(QString::fromUtf8(refused->what()).contains(refusedKey), refused->what());
      QVERIFY(!f.repo->lastStatus());
    }
  }

  // The host's error codes pass through; a host without the service is "unsupported"; the
  // last status survives a failure, and the facts for the dashboard follow it.
  void failuresBecomeAdBlockerExceptions() {
    Fixture f;
    // Before any status arrives, the score is a fixed value and the chat data shows the defaults,
    // with null for unknown values.
    QCOMPARE(f.repo->getScore(), 99.968);
    QCOMPARE(f.repo->getAdditionalChatData().dump(),
             R"({"extensionEnabled":false,"rulesVersion":null,"rulesCount":null,"rulesTier":null})");
    f.host.answer = [](const MethodCall&) -> EncodableValue {
      return EncodableMap{{"extensionEnabled", true}, {"rulesVersion", "v1"}, {"rulesCount", 3}};
    };
    // The status returned by this enable() is what the chat data reflects at the end, after the
    // two failed calls.
    QVERIFY(runTask(f.repo->enable()).value);
    f.host.answer = [](const MethodCall&) -> EncodableValue {
      // The extension_disabled code is recognised by isExtensionDisabled(), and the host's message
      // is carried into what().
      throw PlatformException(QStringLiteral("extension_disabled"), QStringLiteral("off in Safari"));
    };
    const auto disabled = runTask(f.repo->updateRules()).errorAs<AdBlockerException>();
    QVERIFY(disabled && disabled->isExtensionDisabled());
    QCOMPARE(QString::fromUtf8(disabled->what()), QStringLiteral("AdBlockerException(extension_disabled, off in Safari)"));
    // A code with no message prints null in what() and is not the disabled case.
    f.host.answer = [](const MethodCall&) -> EncodableValue { throw PlatformException(QStringLiteral("busy")); };
    const auto busy = runTask(f.repo->disable()).errorAs<AdBlockerException>();
    QVERIFY(busy && !busy->isExtensionDisabled());
    QCOMPARE(QString::fromUtf8(busy->what()), QStringLiteral("AdBlockerException(busy, null)"));
    QCOMPARE(f.repo->getAdditionalChatData().dump(),
             R"({"extensionEnabled":true,"rulesVersion":"v1","rulesCount":3,"rulesTier":null})");

    // A second pair with no host handler behind it. The repo reports this as code "unsupported"
    // with no message.
    LocalMessengerPair bare;
    // Its own box name keeps its settings apart from the fixture repo's box.
    AdBlockerRepo alone(bare.appSide(), kPrefix, f.store.openMemoryBox<kestrix::core::BaseDashboardSettings>("other"), f.clock);
    const auto unsupported = runTask(alone.getStatus()).errorAs<AdBlockerException>();
    QVERIFY(unsupported);
    QCOMPARE(unsupported->code(), QStringLiteral("unsupported"));
    QVERIFY(!unsupported->message());
  }

  // "enable" while one is pending joins it; the next one after it reaches the host again.
  void concurrentEnablesReachTheHostOnce() {
    Fixture f;
    f.host.answer = [](const MethodCall&) -> EncodableValue { return status(true, 52); };
    // Holding the answers keeps the first enable pending while the second is made.
    f.host.held = true;
    auto first = std::make_shared<TaskOutcome<AdBlockerPlatformStatus>>();
    auto second = std::make_shared<TaskOutcome<AdBlockerPlatformStatus>>();
    // keep drives a task to its end and records the result. The two calls are started without
    // being awaited, so both are pending at once.
    const auto keep = [](QCoro::Task<AdBlockerPlatformStatus> task, std::shared_ptr<TaskOutcome<AdBlockerPlatformStatus>> into)
        -> QCoro::Task<> { into->value = co_await std::move(task); into->finished = true; };
    keep(f.repo->enable(), first);
    keep(f.repo->enable(), second);
    QTRY_COMPARE(f.host.calls.size(), 1);
    f.host.release();
    QTRY_VERIFY(first->finished && second->finished);
    // Both callers receive the status from the one host answer.
    QVERIFY(*first->value == *second->value);
    QCOMPARE(first->value->rulesCount, 52);
    // release() also cleared held, so this new enable reaches the host at once. That makes two
    // enables in the method list.
    QVERIFY(runTask(f.repo->enable()).value);
    QCOMPARE(f.host.methods(), (QStringList{"enable", "enable"}));
  }

  // A rule update joins a pending one that covers it; a forced one asked while an unforced
  // one is pending runs after it, so the host sees both.
  void ruleUpdatesFoldOnlyIntoUpdatesThatCoverThem_data() {
    // pendingForce is the force flag of the first update, laterForce that of the update asked
    // while the first is pending.
    QTest::addColumn<bool>("pendingForce");
    QTest::addColumn<bool>("laterForce");
    QTest::addColumn<QList<bool>>("forcesTheHostSees");
    QTest::newRow("unforced, then unforced") << false << false << QList<bool>{false};
    QTest::newRow("forced, then forced") << true << true << QList<bool>{true};
    QTest::newRow("forced, then unforced") << true << false << QList<bool>{true};
    // Only this row makes the host update twice, because an unforced pending update does not cover
    // a forced request.
    QTest::newRow("unforced, then forced") << false << true << QList<bool>{false, true};
  }
  void ruleUpdatesFoldOnlyIntoUpdatesThatCoverThem() {
    QFETCH(bool, pendingForce);
    QFETCH(bool, laterForce);
    QFETCH(QList<bool>, forcesTheHostSees);
    Fixture f;
    int answered = 0;
    // Each answer carries a rule count one higher than the last. The later caller's count
    // therefore shows which answer it got: 1 if it joined the first update, 2 if it ran its own.
    f.host.answer = [&answered](const MethodCall&) -> EncodableValue { return status(true, ++answered); };
    f.host.held = true;
    auto pending = std::make_shared<TaskOutcome<bool>>();
    auto later = std::make_shared<TaskOutcome<qint64>>();
    // Immediately invoked coroutine lambdas start both updates without awaiting them.
    [](QCoro::Task<AdBlockerPlatformStatus> task, std::shared_ptr<TaskOutcome<bool>> into) -> QCoro::Task<> {
      co_await std::move(task);
      into->finished = true;
    }(f.repo->updateRules(pendingForce), pending);
    [](QCoro::Task<AdBlockerPlatformStatus> task, std::shared_ptr<TaskOutcome<qint64>> into) -> QCoro::Task<> {
      const AdBlockerPlatformStatus status = co_await std::move(task);
      into->value = status.rulesCount;
      into->finished = true;
    }(f.repo->updateRules(laterForce), later);
    // While answers are held, only the first update has reached the host. In the last row, the
    // second is sent after the first answers.
    QTRY_COMPARE(f.host.calls.size(), 1);
    f.host.release();
    QTRY_VERIFY(pending->finished && later->finished);
    QList<bool> forces;
    for (const MethodCall& call : f.host.calls) {
      QCOMPARE(call.method, QStringLiteral("updateRules"));
      // Each updateRules call carries its force flag in an argument map under "force".
      forces.append(call.arguments.get<EncodableMap>().value("force").get<bool>());
    }
    QCOMPARE(forces, forcesTheHostSees);
    // The later caller hears the answer of the last update the host made.
    QCOMPARE(*later->value, qint64(forcesTheHostSees.size()));
  }

  // The host's report on loading rules: an analytics event when it worked, a crash report
  // with its event when not; malformed arguments get an error answer and report nothing.
  void reportsTheRuleActivation_data() {
    // event is the expected analytics event name, empty when the call should get an error answer.
    // properties is the expected tracked properties as JSON text.
    QTest::addColumn<EncodableValue>("arguments");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QByteArray>("properties");
    // attemptsCount is added to the properties as the length of the attempts list.
    QTest::newRow("loaded") << EncodableValue(EncodableMap{
                                   {"ok", true},
                                   {"attempts", EncodableList{EncodableMap{{"attempt", 1}}, EncodableMap{{"attempt", 2}}}},
                                   {"rulesCount", 52}})
                            << "AdBlockerRulesActivated"
                            << QByteArray(R"({"ok":true,"attempts":[{"attempt":1},{"attempt":2}],"rulesCount":52,"attemptsCount":2})");
    // A failure without attempts gets an empty attempts list and a count of 0 added.
    QTest::newRow("failed") << EncodableValue(EncodableMap{{"ok", false}, {"errorMessage", "timeout"}})
                            << "AdBlockerRulesActivationFailed"
                            << QByteArray(R"({"ok":false,"errorMessage":"timeout","attempts":[],"attemptsCount":0})");
    // The remaining rows are malformed shapes, each answered with a PlatformException.
    QTest::newRow("not a map") << EncodableValue(true) << QString() << QByteArray();
    QTest::newRow("an attempt that is not a map")
        << EncodableValue(EncodableMap{{"ok", true}, {"attempts", EncodableList{1}}}) << QString() << QByteArray();
    QTest::newRow("attempts that are not a list")
        << EncodableValue(EncodableMap{{"ok", true}, {"attempts", "two"}}) << QString() << QByteArray();
  }
  void reportsTheRuleActivation() {
    QFETCH(EncodableValue, arguments);
    QFETCH(QString, event);
    QFETCH(QByteArray, properties);
    Fixture f;
    // The host calls into the app here, the reverse direction of the repo's own calls.
    const auto answer = runTask(f.host.callApp(QStringLiteral("activationFinished"), arguments));
    QTRY_VERIFY(answer.finished);
    if (event.isEmpty()) {
      QVERIFY(answer.errorAs<PlatformException>());
      QVERIFY(analytics_->tracked().empty());
      QVERIFY(crashes_->events().isEmpty());
      return;
    }
    // A handled report is answered with a null value.
    QVERIFY(answer.value && answer.value->isNull());
    // Tracking is polled for, since the answer can arrive before the event is recorded.
    QTRY_COMPARE(analytics_->tracked().size(), size_t(1));
    QCOMPARE(analytics_->tracked().front().name, event);
    nlohmann::ordered_json tracked = analytics_->tracked().front().properties;
    if (event == QLatin1String("AdBlockerRulesActivationFailed")) {
      QCOMPARE(crashes_->events().size(), 1);
      QVERIFY(crashes_->events().first().event.message.contains(QLatin1String("AdBlockerException(rules_load_failed, timeout)")));
      // Found, not thrown: the report carries the stack it was found on.
      QVERIFY(!crashes_->events().first().event.stackTrace.isEmpty());
      // The analytics event carries the crash event's id. It is erased afterwards so the rest
      // compares with the row's text.
      QCOMPARE(QString::fromStdString(tracked["sentryEventId"].get<std::string>()), crashes_->events().first().id);
      tracked.erase("sentryEventId");
    }
    QCOMPARE(QByteArray::fromStdString(tracked.dump()), properties);
    // Other methods are answered with nothing.
    QVERIFY(runTask(f.host.callApp(QStringLiteral("somethingElse"), {})).value->isNull());
  }

 private:
  // The same instances that init() installs, so the test reads back what the repo recorded through
  // the process-wide services.
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::shared_ptr<RecordingCrashReporter> crashes_;
};

KESTRIX_CORE_TEST(TestAdBlockerRepo)

}  // namespace tst_ad_blocker_repo

#include "tst_ad_blocker_repo.moc"
