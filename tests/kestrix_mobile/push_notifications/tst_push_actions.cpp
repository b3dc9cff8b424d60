/*
 * Checks how NotificationsHandler turns push actions and tapped messages into pages on the
 * dashboard navigator. Each test builds a QML scene whose Navigator registers itself as
 * "dashboard" in the global NavigatorRegistry. Every handler is built from a PushActionTable and
 * that registry. The tasks that handleAction, handleBackgroundMessage and handleInitialMessage
 * return stay pending while the opened page is on the stack, and finish once it is popped.
 * Analytics events and error reports are read from RecordedReports, which init recreates for each
 * test and cleanup drops after the scene.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <optional>

#include "platform/support/recorded_reports.h"

#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "fake_account_email_source.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigation_scene.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/simulated_push_service.h"
#include "runner/test_registry.h"

namespace tst_push_actions {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

// The dashboard's navigator with the feature pages of push actions, except the unlock
// catcher's.
const QByteArray kScene = R"(
import QtQuick
import Kestrix.Navigation
Item {
    width: 400; height: 800
    Navigator {
        objectName: "navigator"
        anchors.fill: parent
        registryName: "dashboard"
        initialRoute: "home"
        routes: ({ home: page, BreachesList: page, SystemCheckPage: page,
                   Recommendations: page, SpywareScan: page })
    }
    Component {
        id: page
        Rectangle { color: "white" }
    }
}
)";

// The same prefix goes to the host-side SimulatedPushService and the app-side
// ChannelPushMessaging, so both ends of the pair use the same names.
const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestPushActions : public QObject {
  Q_OBJECT

  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<NavigationScene> scene_;
  Navigator* navigator_ = nullptr;

  // Names of the analytics events recorded so far, in order. reports_ must be engaged, which init
  // ensures.
  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

 private slots:
  void init() {
    reports_.emplace();
    scene_ = std::make_unique<NavigationScene>(kScene);
    QVERIFY2(scene_->root(), qPrintable(scene_->errors()));
    navigator_ = scene_->find<Navigator>("navigator");
    navigator_->setAnimator(std::make_shared<FakeRouteAnimator>());
    // Proves that the handler's dashboardNavigatorName finds this scene's navigator, so every
    // handler below drives navigator_.
    QCOMPARE(NavigatorRegistry::global().find(NotificationsHandler::dashboardNavigatorName), navigator_);
  }

  void cleanup() {
    // Teardown runs in the reverse order of init: the scene is dropped before the reports.
    scene_.reset();
    reports_.reset();
  }

  // Rows with an empty route expect no page to open. Matching is case-sensitive, so the upper-case
  // row opens nothing while its lower-case form opens SystemCheckPage, and an unknown action is
  // ignored. Two actions share SystemCheckPage.
  void actionOpensItsPageUntilClosed_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("route");
    QTest::newRow("breaches") << "open_breaches_list_page" << "BreachesList";
    QTest::newRow("os update") << "open_os_update_page" << "SystemCheckPage";
    QTest::newRow("jailbreak") << "open_jailbreak_page" << "SystemCheckPage";
    QTest::newRow("recommendations") << "open_recommendation_page" << "Recommendations";
    QTest::newRow("spyware scan") << "open_spyware_scan_page" << "SpywareScan";
    QTest::newRow("letter case differs") << "OPEN_OS_UPDATE_PAGE" << "";
    QTest::newRow("unknown") << "open_settings_page" << "";
  }
  void actionOpensItsPageUntilClosed() {
    QFETCH(QString, action);
    QFETCH(QString, route);
    NotificationsHandler handler(PushActionTable(), NavigatorRegistry::global());

    // The task is kept rather than awaited, so the stack can be inspected while it is pending.
    QCoro::Task<> handled = handler.handleAction(action);

    // The action event is already tracked when handleAction returns, for known and unknown actions
    // alike.
    QCOMPARE(trackedNames(), QStringList{"PerformPushNotificationAction"});
    // With nothing to open, the task has already finished and only "home" is on the stack.
    if (route.isEmpty()) {
      QVERIFY(handled.isReady());
      QCOMPARE(navigator_->routeNames(), QStringList{"home"});
      return;
    }
    // The page is pushed over home at once. Waiting 5 ms shows the task keeps waiting while the
    // page is open, and it only finishes after the pop.
    QCOMPARE(navigator_->routeNames(), (QStringList{"home", route}));
    QTest::qWait(5);
    QVERIFY(!handled.isReady());
    QVERIFY(navigator_->pop());
    QTRY_VERIFY(handled.isReady());
  }

  // The custom opener for systemCheckRoute records the current route instead of pushing, so both
  // the OS update and jailbreak actions log "home" and the depth stays 1. A name outside the table
  // throws std::invalid_argument.
  void featureOpenerReplacesThePushByName() {
    PushActionTable actions;
    QStringList opened;
    actions.setOpener(PushActionTable::systemCheckRoute, [&opened](Navigator& navigator) -> QCoro::Task<> {
      opened << navigator.currentRouteName();
      co_return;
    });
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, actions.setOpener("SettingsPage", {}));
    NotificationsHandler handler(actions, NavigatorRegistry::global());

    QCoro::waitFor(handler.handleAction("open_os_update_page"));
    QCoro::waitFor(handler.handleAction("open_jailbreak_page"));

    QCOMPARE(opened, (QStringList{"home", "home"}));
    QCOMPARE(navigator_->depth(), 1);
  }

  // A tapped message with only "campaign" data tracks just "PushTap", with context "exist" because
  // the dashboard navigator is registered.
  void tapWithDashboardHasContext() {
    NotificationsHandler handler(PushActionTable(), NavigatorRegistry::global());
    RemoteMessage message;
    message.data.insert("campaign", "spring");

    QCoro::waitFor(handler.handleBackgroundMessage(message));

    QCOMPARE(trackedNames(), QStringList{"PushTap"});
    QCOMPARE(reports_->analytics->tracked().front().properties.at("context"), Json("exist"));
  }

  void pageThatCannotOpenIsReported() {
    NotificationsHandler handler(PushActionTable(), NavigatorRegistry::global());

    // kScene has no route for this action, so opening it fails.
    QCoro::waitFor(handler.handleBackgroundMessage(pushActionMessage("open_screen_unlock_page")));

    // The expected sequence is tap, action, then error. The list is polled because it may be
    // complete only after waitFor returns.
    QTRY_COMPARE(trackedNames(), (QStringList{"PushTap", "PerformPushNotificationAction",
                                              "ErrorPerformPushNotificationAction"}));
    // The failure produces exactly one report, typed NavigationError, and the stack is left at
    // home.
    QCOMPARE(reports_->reporter->events().size(), 1);
    QCOMPARE(reports_->reporter->events().front().event.errorType, "kestrix::platform::NavigationError");
    QCOMPARE(navigator_->depth(), 1);
  }

  // Start-up goes on with the account only once the page of the launching message is closed.
  void launchingMessageCompletesWhenItsPageCloses() {
    LocalMessengerPair pair;
    // The host holds the launching message with the recommendation action; the app side reads it
    // through the pair.
    SimulatedPushService host(pair.hostSide(), kPrefix,
                              {.initialMessage = pushActionMessage("open_recommendation_page")});
    ChannelPushMessaging messaging(pair.appSide(), kPrefix);
    FakeAccountEmailSource account;
    // The handler is moved into initialize, and the callback taking a QString does nothing here.
    const auto notifications = QCoro::waitFor(FirebaseNotifications::initialize(
        messaging, account, [](QString) -> QCoro::Task<> { co_return; },
        std::make_unique<NotificationsHandler>(PushActionTable(), NavigatorRegistry::global())));
    QVERIFY(notifications);

    QCoro::Task<> handled = notifications->handleInitialMessage();

    // The launch message comes from the host side, so the route change is polled rather than
    // checked at once.
    QTRY_COMPARE(navigator_->currentRouteName(), "Recommendations");
    // The launching message tracks the same "exist" context as a tap.
    QCOMPARE(reports_->analytics->tracked().front().properties.at("context"), Json("exist"));
    QTest::qWait(5);
    QVERIFY(!handled.isReady());
    QVERIFY(navigator_->pop());
    QTRY_VERIFY(handled.isReady());
  }
};

KESTRIX_GUI_TEST(TestPushActions)

}  // namespace tst_push_actions

#include "tst_push_actions.moc"
