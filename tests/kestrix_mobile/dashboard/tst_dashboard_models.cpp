/*
 * Qt Test cases for the dashboard's models that need no window: the root tab cubit and how it
 * follows the account, the bottom bar model's taps, its tab table and mirrored indicator slot, the
 * translation of score band names, the dashboard model over a DashboardFixture repository, and the
 * router observer's log lines. Before each test, init installs a fresh RecordingAnalyticsService,
 * and cleanup removes it afterwards, so trackedNames only ever sees events from the running test.
 * Data-driven tests read one row per run through QFETCH.
 */
#include <QSignalSpy>
#include <QTest>

#include "kestrix_core/common/log_capture.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/bottom_bar_chat_model.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/router_observer.h"
#include "kestrix_mobile/dashboard/score_status_l10n.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/navigation/route.h"
#include "runner/test_registry.h"

namespace tst_dashboard_models {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

// Keeps only the names, in tracking order, so a whole sequence can be compared with one vector;
// properties are checked on their own where a test needs them.
std::vector<QString> trackedNames(const RecordingAnalyticsService& analytics) {
  std::vector<QString> names;
  for (const auto& event : analytics.tracked()) names.push_back(event.name);
  return names;
}

}  // namespace

class TestDashboardModels : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function, so events tracked by one test never show up in the next.
  void init() {
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }

  // Undoes init after each test by installing null in place of the recorder.
  void cleanup() { installAnalyticsService(nullptr); }

  // A new cubit starts on areas; the state's printed name carries the enum's type name as a
  // prefix.
  void rootTabStartsOnTheDashboard() {
    DashboardRootCubit cubit;
    QCOMPARE(cubit.state(), DashboardRootState::areas);
    QCOMPARE(dashboardRootStateName(cubit.state()), QStringLiteral("DashboardRootState.areas"));
    QCOMPARE(DashboardRootCubit::navigatorName(), QStringLiteral("dashboard"));
  }

  // The tab belongs to the session: signing out, or deleting the account, puts it back on
  // Home, so the next sign-in opens there; while signed in it stays where the user left it.
  void theTabReturnsHomeWhenTheSessionEnds_data() {
    QTest::addColumn<AuthStatus>("next");
    QTest::newRow("signed out") << AuthStatus::unauthenticated;
    QTest::newRow("account being deleted") << AuthStatus::deletingAccount;
  }
  void theTabReturnsHomeWhenTheSessionEnds() {
    QFETCH(AuthStatus, next);
    FakeAccountRepository account;
    account.report(AuthStatus::authenticated);
    DashboardRootCubit cubit;
    cubit.followAccount(account);
    cubit.emitState(DashboardRootState::settings);
    // Lets queued work from following the account and emitting settings run first, so the later
    // return to areas can only come from reporting next.
    QCoreApplication::processEvents();
    QCOMPARE(cubit.state(), DashboardRootState::settings);
    account.report(next);
    // Polls, because the cubit may react to the account report only after the event loop runs.
    QTRY_COMPARE(cubit.state(), DashboardRootState::areas);
  }

  // Home and Settings switch the root tab; the support tab only reports and asks for the
  // support sheet, leaving the selection where it was.
  void bottomBarTabs_data() {
    // From the rows, tapped indexes are 0 for home, 1 for support and 2 for settings; selected is
    // the bar's index after the tap.
    QTest::addColumn<DashboardRootState>("from");
    QTest::addColumn<int>("tapped");
    QTest::addColumn<QString>("event");
    QTest::addColumn<DashboardRootState>("to");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("opensSupport");
    using S = DashboardRootState;
    QTest::newRow("home on home") << S::areas << 0 << "DashboardBottomBarButtonClicked" << S::areas << 0 << false;
    QTest::newRow("settings on home") << S::areas << 2 << "SettingsBottomBarButtonClicked" << S::settings << 2 << false;
    QTest::newRow("home on settings") << S::settings << 0 << "DashboardBottomBarButtonClicked" << S::areas << 0 << false;
    QTest::newRow("support on home") << S::areas << 1 << "ChatBottomBarButtonClicked" << S::areas << 0 << true;
    // Support on settings returns true yet leaves the state on settings and the selection on 2, so
    // the support tab never takes the selection.
    QTest::newRow("support on settings") << S::settings << 1 << "ChatBottomBarButtonClicked" << S::settings << 2 << true;
  }

  void bottomBarTabs() {
    QFETCH(DashboardRootState, from);
    QFETCH(int, tapped);
    QFETCH(QString, event);
    QFETCH(DashboardRootState, to);
    QFETCH(int, selected);
    QFETCH(bool, opensSupport);
    DashboardRootCubit cubit;
    cubit.emitState(from);
    BottomBarChatModel bar;
    bar.setCubit(&cubit);

    QCOMPARE(bar.tap(tapped), opensSupport);
    QCOMPARE(trackedNames(*analytics_), std::vector<QString>{event});
    QCOMPARE(cubit.state(), to);
    QCOMPARE(bar.selectedIndex(), selected);
  }

  void bottomBarLabelsAndIcons() {
    QStringList labels;
    // The table order is the bar's order from the start of the row: home, support, settings.
    for (const BottomBarTab& tab : BottomBarChatModel::tabTable()) labels << tab.labelKey;
    QCOMPARE(labels, (QStringList{"bottomNavHome", "bottomNavEmailSupport", "bottomNavSettings"}));
    const auto& home = BottomBarChatModel::tabTable()[0];
    QCOMPARE(std::pair(home.icon, home.selectedIcon), std::pair(62329, 983403));
    const auto& settings = BottomBarChatModel::tabTable()[2];
    QCOMPARE(std::pair(settings.icon, settings.selectedIcon), std::pair(62318, 983396));
  }

  void selectionCircleIsMirroredRightToLeft() {
    // In every pair shown, the right-to-left slot is 2 minus the index, e.g. index 0 goes to slot
    // 2.
    QCOMPARE(BottomBarChatModel::indicatorSlot(0, false), 0);
    QCOMPARE(BottomBarChatModel::indicatorSlot(2, false), 2);
    QCOMPARE(BottomBarChatModel::indicatorSlot(0, true), 2);
    QCOMPARE(BottomBarChatModel::indicatorSlot(2, true), 0);
  }

  void statusNamesAreTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en Very Good") << "en" << "Very Good" << "Very Good";
    QTest::newRow("de Low") << "de" << "Low" << "Niedrig";
    QTest::newRow("de Fair") << "de" << "Fair" << "Mäßig";
    QTest::newRow("de Good") << "de" << "Good" << "Gut";
    QTest::newRow("de Very Good") << "de" << "Very Good" << "Sehr gut";
    QTest::newRow("de Excellent") << "de" << "Excellent" << "Ausgezeichnet";
    // Only the exact band names are translated; other text and a different case come back
    // unchanged.
    QTest::newRow("de other text unchanged") << "de" << "Great" << "Great";
    QTest::newRow("de lower case unchanged") << "de" << "low" << "low";
  }

  void statusNamesAreTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, status);
    QFETCH(QString, shown);
    kestrix::l10n::LocalizationScope scope(language);
    QCOMPARE(localizedScoreStatus(status, *scope.texts()), shown);
  }

  // Every score event of the repository redraws the page and is logged, also when the
  // total stays; the opened event carries the facts and the band.
  void dashboardModelFollowsTheRepository() {
    FakeClock clock;
    // The default score is 40, so the breach monitor reports 40 and the login teaser 99.966.
    DashboardFixture fixture(clock);
    DashboardModel model(*fixture.dashboard);
    QSignalSpy redraws(&model, &DashboardModel::scoreChanged);
    LogCapture log;

    // An event from the login teaser still gives exactly one redraw and one log line, even though
    // the total read back stays 40.
    fixture.login->updateScore();
    QTRY_COMPARE(redraws.size(), 1);
    QCOMPARE(model.score(), 40.0);
    QCOMPARE(log.inCategory("DashboardAreasList").size(), 1);
    QCOMPARE(log.inCategory("DashboardAreasList").front().text, QStringLiteral("Score changed"));

    model.trackOpened();
    QCOMPARE(trackedNames(*analytics_), std::vector<QString>{"DashboardOpened"});
    // The keys keep their insertion order: the score, then each feature's facts under its display
    // name (the teaser has none, so {}), then the band, Fair for 40.
    QCOMPARE(analytics_->tracked().front().properties.dump(),
             R"({"score":40.0,"Data breach monitor":{"Breaches":3},"Shared login checker":{},"scoreStatus":"Fair"})");
  }

  void routerObserverLogsRouteNames() {
    const Route named(RouteSettings{QStringLiteral("MainPage"), {}}, RoutePage(QUrl()), {});
    const Route unnamed(RouteSettings{}, RoutePage(QUrl()), {});
    RouterObserver observer;
    LogCapture log;
    observer.didPush(named, nullptr);
    // The route without a name logs as null.
    observer.didPop(unnamed, &named);
    observer.didRemove(named, nullptr);
    // Judging by the expected line, didReplace takes the new route first, so (named, unnamed) logs
    // the unnamed old route as null.
    observer.didReplace(named, unnamed);
    QStringList lines;
    for (const auto& line : log.inCategory("kestrix.router")) lines << line.text;
    QCOMPARE(lines, (QStringList{"Router: route pushed: MainPage", "Router: route popped : null",
                                 "Router: route removed : MainPage", "Router: oldRoute : null was replaced by MainPage"}));
  }

 private:
  // Kept here as well as installed, so tests can read back what was tracked.
  std::shared_ptr<RecordingAnalyticsService> analytics_;
};

// Registers the class with the runner's core test list.
KESTRIX_CORE_TEST(TestDashboardModels)

}  // namespace tst_dashboard_models

#include "tst_dashboard_models.moc"
