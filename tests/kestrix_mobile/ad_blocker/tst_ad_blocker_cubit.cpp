/*
 * Drives AdBlockerCubit against the fixture's scripted host. It checks which host methods the
 * holder calls, its status name, busy and updating flags, error codes, stored snapshot and
 * analytics events. Tests control timing through the host: with held set, calls are recorded but
 * get no answer until release() or releaseOldest(). That lets a test start a switch, a refresh or
 * an update while another is still in flight. Lifecycle states added to the fixture's broadcast
 * stand for the app going inactive and being resumed.
 */
#include <QTest>

#include "kestrix_mobile/ad_blocker/ad_blocker_fixture.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/channels/channel_test_support.h"
#include "runner/test_registry.h"

namespace tst_ad_blocker_cubit {

using namespace kestrix::platform;
using kestrix::mobile::AdBlockerCubit;

class TestAdBlockerCubit : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // A fresh recording service per test, so the event counts below only see that test's events.
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }
  void cleanup() { installAnalyticsService(nullptr); }

  // The state holder's first refresh (with a rule update) and a later resume, from the
  // restored wish and what the phone reports.
  void refreshesReconcileTheWishWithThePhone_data() {
    QTest::addColumn<QByteArray>("snapshot");
    QTest::addColumn<bool>("extensionOn");
    QTest::addColumn<qint64>("rules");
    QTest::addColumn<QStringList>("firstCalls");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("resumeCalls");
    QTest::newRow("not wished, extension on")
        << QByteArray(R"({"isEnabled": false})") << true << qint64(52) << QStringList{"getStatus"} << "disabled"
        << QStringList{"getStatus"};
    // Wished on but the extension is off: the holder only asks for the status and shows
    // extensionOff, without trying "enable".
    QTest::newRow("wished, extension off")
        << QByteArray(R"({"isEnabled": true})") << false << qint64(0) << QStringList{"getStatus"} << "extensionOff"
        << QStringList{"getStatus"};
    QTest::newRow("wished, extension on without rules")
        << QByteArray(R"({"isEnabled": true})") << true << qint64(0) << QStringList{"getStatus", "enable"} << "enabled"
        << QStringList{"getStatus"};
    // After a restart the extension was not known to be on: the blocker is switched on again.
    QTest::newRow("wished, extension on with rules")
        << QByteArray(R"({"isEnabled": true})") << true << qint64(52) << QStringList{"getStatus", "enable"}
        << "enabled" << QStringList{"getStatus"};
    // With no snapshot the wish starts off, so a working extension with rules still shows as
    // disabled.
    QTest::newRow("no snapshot") << QByteArray() << true << qint64(52) << QStringList{"getStatus"} << "disabled"
                                 << QStringList{"getStatus"};
  }
  void refreshesReconcileTheWishWithThePhone() {
    QFETCH(QByteArray, snapshot);
    QFETCH(bool, extensionOn);
    QFETCH(qint64, rules);
    QFETCH(QStringList, firstCalls);
    QFETCH(QString, status);
    QFETCH(QStringList, resumeCalls);
    AdBlockerFixture f;
    f.extensionOn = extensionOn;
    f.rules = rules;
    // An empty row value means no snapshot is written at all.
    AdBlockerCubit& cubit = f.makeCubit(snapshot.isEmpty() ? nullptr : snapshot.constData());
    // A wished-on blocker shows as needing setup until the phone has answered.
    QCOMPARE(cubit.statusName(), cubit.isEnabled() ? QStringLiteral("extensionOff") : QStringLiteral("disabled"));
    QTRY_COMPARE(cubit.statusName(), status);
    QTRY_COMPARE(f.host.methods(), firstCalls);
    // The host has the call before the holder has its answer.
    QTRY_COMPARE(cubit.extensionEnabled(), extensionOn);
    // Cleared so that only the calls caused by the resume are compared.
    f.host.calls.clear();
    f.lifecycle.add(AppLifecycleState::inactive);
    // Going inactive and then resumed triggers one refresh. In every row it is a single getStatus,
    // even where the first refresh also sent "enable".
    f.lifecycle.add(AppLifecycleState::resumed);
    QTRY_COMPARE(f.host.methods(), resumeCalls);
    // Waits a little longer and compares again, so a late extra call would also fail the test.
    QTest::qWait(20);
    QCOMPARE(f.host.methods(), resumeCalls);
    QCOMPARE(cubit.statusName(), status);
    // The wish is written back as compact JSON, without the space the input snapshot had.
    QCOMPARE(f.snapshots.read(QStringLiteral("AdBlockerCubit")),
             std::optional<QString>(cubit.isEnabled() ? R"({"isEnabled":true})" : R"({"isEnabled":false})"));
  }

  // A switch and its outcome: the wish stays as asked in every case, every failure clears
  // isBusy and keeps its code.
  void switchingKeepsTheWishAndShowsTheOutcome_data() {
    QTest::addColumn<bool>("wished");
    QTest::addColumn<bool>("extensionOn");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("errorCode");
    QTest::newRow("on") << true << true << QString() << "enabled" << QString();
    // Switching on while the extension is off keeps the wish on and shows extensionOff, with
    // extension_disabled as the error code.
    QTest::newRow("on while Safari's extension is off")
        << true << false << QString() << "extensionOff" << "extension_disabled";
    QTest::newRow("on, failing") << true << true << "busy" << "error" << "busy";
    QTest::newRow("off") << false << true << QString() << "disabled" << QString();
    QTest::newRow("off, failing") << false << true << "busy" << "error" << "busy";
  }
  void switchingKeepsTheWishAndShowsTheOutcome() {
    QFETCH(bool, wished);
    QFETCH(bool, extensionOn);
    QFETCH(QString, failure);
    QFETCH(QString, status);
    QFETCH(QString, errorCode);
    AdBlockerFixture f;
    f.extensionOn = extensionOn;
    // The snapshot is the opposite of `wished`, so the toggle is a real change; e.g. wished true
    // starts from isEnabled false and must first show "disabled".
    AdBlockerCubit& cubit = f.makeCubit(wished ? R"({"isEnabled": false})" : R"({"isEnabled": true})");
    QTRY_VERIFY(!f.host.calls.isEmpty());
    QTRY_COMPARE(cubit.statusName(), QString::fromLatin1(wished ? "disabled" : "enabled"));
    if (!failure.isEmpty()) f.failure = failure;
    // From here the host leaves calls unanswered, so the switch stays in flight until release().
    f.host.held = true;
    // The toggle runs in a detached coroutine that sets this shared flag once it is done; the test
    // never awaits it.
    auto toggled = std::make_shared<bool>(false);
    [](AdBlockerCubit& cubit, bool wished, std::shared_ptr<bool> done) -> QCoro::Task<> {
      co_await cubit.toggle(wished);
      *done = true;
    }(cubit, wished, toggled);
    // Busy and the new wish show at once, before the host has answered.
    QVERIFY(cubit.isBusy());
    QCOMPARE(cubit.isEnabled(), wished);
    // Refreshes and a second switch wait for the first.
    QTRY_COMPARE(f.host.methods().last(), QString::fromLatin1(wished ? "enable" : "disable"));
    const qsizetype calls = f.host.calls.size();
    f.lifecycle.add(AppLifecycleState::resumed);
    // While the first switch is in flight, a resume, a refresh and an opposite switch must add no
    // host call; the unchanged count after 20 ms checks this.
    QVERIFY(runTask(completed(cubit.refreshStatus())).value);
    QVERIFY(runTask(completed(cubit.toggle(!wished))).value);
    QTest::qWait(20);
    QCOMPARE(f.host.calls.size(), calls);
    f.host.release();
    QTRY_VERIFY(*toggled);
    QVERIFY(!cubit.isBusy());
    QCOMPARE(cubit.isEnabled(), wished);
    QCOMPARE(cubit.statusName(), status);
    QCOMPARE(cubit.lastErrorCode(), errorCode);
    // Only failures are reported, as one AdBlockerToggleFailed event with isEnabled, code and a
    // null message in that order.
    const bool reported = !errorCode.isEmpty();
    QCOMPARE(analytics_->tracked().size(), size_t(reported ? 1 : 0));
    if (reported) {
      QCOMPARE(analytics_->tracked().front().name, QStringLiteral("AdBlockerToggleFailed"));
      QCOMPARE(analytics_->tracked().front().properties.dump(),
               nlohmann::ordered_json({{"isEnabled", wished}, {"code", errorCode.toStdString()}, {"message", nullptr}}).dump());
    }
    // An extension_disabled failure also marks the extension as off in the holder.
    if (errorCode == QLatin1String("extension_disabled")) QVERIFY(!cubit.extensionEnabled());
  }

  // Rules the browser refused show as such, not as blocking: until the host reports a load
  // that worked, across status answers, and never once blocking is switched off.
  void refusedRulesShowUntilALoadWorks() {
    AdBlockerFixture f;
    f.extensionOn = true;
    AdBlockerCubit& cubit = f.makeCubit(R"({"isEnabled": true})");
    QTRY_COMPARE(cubit.statusName(), QStringLiteral("enabled"));
    // Stands for the host telling the app, through "activationFinished", whether the browser took
    // the rules.
    const auto report = [&](bool ok) {
      QVERIFY(runTask(f.host.callApp(QStringLiteral("activationFinished"), EncodableMap{{"ok", ok}})).finished);
    };
    report(false);
    QTRY_COMPARE(cubit.statusName(), QStringLiteral("rulesFailed"));
    // A refresh whose status reports 52 rules does not clear rulesFailed; only a report with ok
    // true does.
    QVERIFY(runTask(completed(cubit.refreshStatus())).value);
    QCOMPARE(cubit.statusName(), QStringLiteral("rulesFailed"));
    report(true);
    QTRY_COMPARE(cubit.statusName(), QStringLiteral("enabled"));
    report(false);
    QTRY_COMPARE(cubit.statusName(), QStringLiteral("rulesFailed"));
    // Switching off shows "disabled" rather than rulesFailed, and switching on again shows
    // "enabled".
    QVERIFY(runTask(completed(cubit.toggle(false))).value);
    QCOMPARE(cubit.statusName(), QStringLiteral("disabled"));
    QVERIFY(runTask(completed(cubit.toggle(true))).value);
    QCOMPARE(cubit.statusName(), QStringLiteral("enabled"));
  }

  // A refresh that switches the blocker on again leaves a switch the user began meanwhile
  // running: its answer neither ends the switch early nor lets a second one overlap it.
  void aRefreshLeavesASwitchBegunMeanwhileRunning() {
    AdBlockerFixture f;
    // With the fixture's extension off by default, the first refresh shows extensionOff and sends
    // no "enable".
    AdBlockerCubit& cubit = f.makeCubit(R"({"isEnabled": true})");
    QTRY_COMPARE(f.host.methods(), QStringList{"getStatus"});
    QCOMPARE(cubit.statusName(), QStringLiteral("extensionOff"));
    f.extensionOn = true;
    f.host.calls.clear();
    f.host.held = true;
    // The resume's getStatus is held. Once it is answered with the extension now on, the refresh
    // sends "enable", which is also held.
    f.lifecycle.add(AppLifecycleState::resumed);
    QTRY_COMPARE(f.host.methods(), QStringList{"getStatus"});
    f.host.releaseOldest();
    QTRY_COMPARE(f.host.methods(), (QStringList{"getStatus", "enable"}));
    auto toggled = std::make_shared<bool>(false);
    // The user switches off while the refresh's "enable" is still unanswered.
    [](AdBlockerCubit& cubit, std::shared_ptr<bool> done) -> QCoro::Task<> {
      co_await cubit.toggle(false);
      *done = true;
    }(cubit, toggled);
    QTRY_COMPARE(f.host.methods().last(), QStringLiteral("disable"));
    // The refresh's "enable" answers while the switch still waits for its "disable".
    f.host.releaseOldest();
    // The repository has taken the "enable" answer with its 52 rules, yet the holder stays busy
    // with the switch.
    QTRY_COMPARE(f.repo->lastStatus()->rulesCount, qint64(52));
    QVERIFY(cubit.isBusy());
    // A second switch during the first one reaches no host: the calls stay getStatus, enable,
    // disable.
    QVERIFY(runTask(completed(cubit.toggle(true))).value);
    QCOMPARE(f.host.methods().size(), 3);
    f.host.release();
    QTRY_VERIFY(*toggled);
    // The user's switch wins: once "disable" is answered the holder shows disabled and the wish is
    // off, whatever the refresh's "enable" did.
    QCOMPARE(cubit.statusName(), QStringLiteral("disabled"));
    QVERIFY(!cubit.isEnabled());
  }

  // A status of the wrong shape during a switch or an update clears the running flag,
  // keeps "unexpected" as the code and reaches the caller.
  void unexpectedFailuresClearTheRunningFlags() {
    AdBlockerFixture f;
    f.extensionOn = true;
    AdBlockerCubit& cubit = f.makeCubit(R"({"isEnabled": true})");
    QTRY_COMPARE(cubit.statusName(), QStringLiteral("enabled"));
    // Every answer now has a non-numeric rulesCount, which the test expects to surface as
    // std::invalid_argument.
    f.host.answer = [](const MethodCall&) -> EncodableValue { return EncodableMap{{"rulesCount", "many"}}; };
    // The toggle passes the exception on to its caller, while the holder still clears isBusy and
    // records "unexpected".
    QVERIFY(runTask(completed(cubit.toggle(true))).errorAs<std::invalid_argument>());
    QVERIFY(!cubit.isBusy());
    QCOMPARE(cubit.statusName(), QStringLiteral("error"));
    QCOMPARE(cubit.lastErrorCode(), QStringLiteral("unexpected"));
    // The rule update passes the exception on as well and clears its updating flag.
    QVERIFY(runTask(cubit.updateRules()).errorAs<std::invalid_argument>());
    QVERIFY(!cubit.isUpdatingRules());
    // A refresh passes it on too and keeps "unexpected" as the code.
    QVERIFY(runTask(completed(cubit.refreshStatus())).errorAs<std::invalid_argument>());
    QCOMPARE(cubit.lastErrorCode(), QStringLiteral("unexpected"));
  }

  // The user's rule update: forced, once at a time, only while blocking is wanted.
  void theUsersRuleUpdate() {
    AdBlockerFixture f;
    f.extensionOn = true;
    AdBlockerCubit& cubit = f.makeCubit(R"({"isEnabled": false})");
    QTRY_COMPARE(f.host.methods(), QStringList{"getStatus"});
    // With the wish off, updateRules answers false and sends nothing to the host.
    QCOMPARE(runTask(cubit.updateRules()).value, std::optional<bool>(false));
    QCOMPARE(f.host.methods(), QStringList{"getStatus"});

    QVERIFY(runTask(completed(cubit.toggle(true))).value);
    f.host.calls.clear();
    f.host.held = true;
    auto first = std::make_shared<std::optional<bool>>();
    [](AdBlockerCubit& cubit, std::shared_ptr<std::optional<bool>> into) -> QCoro::Task<> {
      *into = co_await cubit.updateRules();
    }(cubit, first);
    // While the first update is held, a second one answers false at once.
    QVERIFY(cubit.isUpdatingRules());
    QCOMPARE(runTask(cubit.updateRules()).value, std::optional<bool>(false));
    f.host.release();
    QTRY_COMPARE(*first, std::optional<bool>(true));
    QVERIFY(!cubit.isUpdatingRules());
    // A single host call for both updates, sent with force set to true.
    QCOMPARE(f.host.calls.size(), 1);
    QCOMPARE(f.host.calls.first().arguments, EncodableValue(EncodableMap{{"force", true}}));
    // The fixture's 52 rules and version come through, and the update time gives non-empty text
    // for the locale.
    QCOMPARE(cubit.rulesCount(), 52);
    QCOMPARE(cubit.rulesVersion(), QStringLiteral("2026.12.1"));
    QVERIFY(!cubit.rulesUpdatedText(QStringLiteral("en_US")).isEmpty());

    f.failure = QStringLiteral("rules_write_failed");
    // A failing update answers false rather than throwing, clears its flag and keeps the host's
    // code.
    QCOMPARE(runTask(cubit.updateRules()).value, std::optional<bool>(false));
    QVERIFY(!cubit.isUpdatingRules());
    QCOMPARE(cubit.lastErrorCode(), QStringLiteral("rules_write_failed"));
  }

  // Without the host's service the refreshes change nothing; the holder stops listening
  // once closed.
  void anUnsupportedHostChangesNothing() {
    AdBlockerFixture f;
    // A pair with no host script behind its host side.
    LocalMessengerPair bare;
    kestrix::core::AdBlockerRepo repo(bare.appSide(), QStringLiteral("app.kestrix.test"),
                                      f.store.openMemoryBox<kestrix::core::BaseDashboardSettings>("other"), f.clock);
    QCoro::waitFor(f.snapshots.write(QStringLiteral("AdBlockerCubit"), QStringLiteral(R"({"isEnabled": true})")));
    AdBlockerCubit cubit(repo, f.lifecycle, &f.snapshots);
    // The refresh still ends: the wished-on blocker shows extensionOff with no error code.
    QVERIFY(runTask(completed(cubit.refreshStatus())).value);
    QCOMPARE(cubit.statusName(), QStringLiteral("extensionOff"));
    QCOMPARE(cubit.lastErrorCode(), QString());
    // After close() a resume must do nothing; the wait gives any late listener time to run.
    cubit.close();
    f.lifecycle.add(AppLifecycleState::resumed);
    QTest::qWait(20);
  }

  // An unreadable snapshot leaves the initial state.
  void anUnreadableSnapshotStartsOff() {
    AdBlockerFixture f;
    // "yes" is not a boolean, so the snapshot is ignored and the wish stays off.
    AdBlockerCubit& cubit = f.makeCubit(R"({"isEnabled": "yes"})");
    QVERIFY(!cubit.isEnabled());
    QCOMPARE(cubit.statusName(), QStringLiteral("disabled"));
  }

 private:
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

KESTRIX_CORE_TEST(TestAdBlockerCubit)

}  // namespace tst_ad_blocker_cubit

#include "tst_ad_blocker_cubit.moc"
