/*
 * Tests FirebaseNotifications::initialize and NotificationsHandler. Initialization registers the
 * device for the signed-in e-mail, again on each later e-mail change (not on sign-out), and sets
 * foreground presentation options. A failed setup is tracked and reported, and e-mail changes
 * still register. Tapping a launch or background message tracks PushTap and, when the data holds a
 * text action, tries to perform it. Because the navigator registry is empty, every performed
 * action ends in a null-context event. A SimulatedPushService reached over a LocalMessengerPair
 * plays the host; leaving it out makes setup fail.
 */
#include <QFloat16>  // complete for QTest's comparisons next to JSON values
#include <QTest>
#include <optional>

#include "platform/support/recorded_reports.h"

#include "fake_account_email_source.h"
#include "kestrix_mobile/push_notifications/firebase_notifications.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/simulated_push_service.h"
#include "runner/test_registry.h"

namespace tst_firebase_notifications {

using namespace kestrix::mobile;
using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestFirebaseNotifications : public QObject {
  Q_OBJECT

  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<LocalMessengerPair> pair_;
  std::unique_ptr<SimulatedPushService> host_;
  std::unique_ptr<ChannelPushMessaging> messaging_;
  // With no navigator registered there is no context to open a page in, hence the ContextIsNull
  // event in the tap tests.
  NavigatorRegistry navigators_;  // no dashboard navigator in these tests
  // The e-mails passed to registerDevice, in call order.
  QStringList registrations_;

  // Blocks until initialization ends. The handler gets an empty PushActionTable and the empty
  // registry. The result is null when setup fails, as in the test without a host.
  std::unique_ptr<FirebaseNotifications> initialize(AccountEmailSource& account) {
    auto registerDevice = [this](QString email) -> QCoro::Task<> {
      registrations_ << email;
      co_return;
    };
    return QCoro::waitFor(FirebaseNotifications::initialize(
        *messaging_, account, registerDevice,
        std::make_unique<NotificationsHandler>(PushActionTable(), navigators_)));
  }

  // Without this call no host answers on the channel, so initialization fails.
  void startHost(PushDeviceProfile profile = {}) {
    host_ = std::make_unique<SimulatedPushService>(pair_->hostSide(), kPrefix, std::move(profile));
  }

  QStringList trackedNames() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

  // Properties of the first event with that name. The static empty Json keeps the returned
  // reference valid when no such event was tracked.
  const Json& propertiesOf(const QString& name) const {
    for (const auto& event : reports_->analytics->tracked()) {
      if (event.name == name) return event.properties;
    }
    static const Json none;
    return none;
  }

 private slots:
  void init() {
    reports_.emplace();
    pair_ = std::make_unique<LocalMessengerPair>();
    messaging_ = std::make_unique<ChannelPushMessaging>(pair_->appSide(), kPrefix);
    registrations_.clear();
  }

  void cleanup() {
    messaging_.reset();
    host_.reset();
    pair_.reset();
    reports_.reset();
  }

  // Signed in, the current e-mail is registered during initialize; signed out, nothing is
  // registered at start.
  void registersAtStartAndOnEveryEmailChange_data() {
    QTest::addColumn<std::optional<QString>>("signedIn");
    QTest::addColumn<QStringList>("atStart");
    QTest::newRow("signed in") << std::optional<QString>("ann@example.com") << QStringList{"ann@example.com"};
    QTest::newRow("signed out") << std::optional<QString>() << QStringList{};
  }
  void registersAtStartAndOnEveryEmailChange() {
    QFETCH(std::optional<QString>, signedIn);
    QFETCH(QStringList, atStart);
    startHost();
    FakeAccountEmailSource account(signedIn);

    const auto notifications = initialize(account);

    QVERIFY(notifications);
    QCOMPARE(registrations_, atStart);
    // Foreground notifications are set to show alert, badge and sound.
    QCOMPARE(host_->presentationOptions(),
             EncodableValue(EncodableMap{{"alert", true}, {"badge", true}, {"sound", true}}));
    // The change signal is handled asynchronously, hence QTRY for the new registration.
    account.change("bob@example.com");
    QTRY_COMPARE(registrations_, atStart + QStringList{"bob@example.com"});
    account.change(std::nullopt);
    // Clearing the e-mail must not register; the short wait gives a stray registration time to
    // show up before the comparison.
    QTest::qWait(5);
    QCOMPARE(registrations_, atStart + QStringList{"bob@example.com"});
    QVERIFY(reports_->reporter->events().isEmpty());
  }

  void failedSetUpIsReportedAndEmailChangesStillRegister() {
    FakeAccountEmailSource account("ann@example.com");

    // Setup fails here, yet the start-up registration has already happened (checked below).
    const auto notifications = initialize(account);  // no push service on the host

    QVERIFY(!notifications);
    QTRY_COMPARE(trackedNames(), QStringList{"ErrorInitializeFirebase"});
    QCOMPARE(reports_->reporter->events().size(), 1);
    // The report is tagged with the same event name as the tracked error.
    QCOMPARE(reports_->reporter->events().front().event.tags.value("eventName"), "ErrorInitializeFirebase");
    QCOMPARE(registrations_, QStringList{"ann@example.com"});
    account.change("bob@example.com");
    QTRY_COMPARE(registrations_, (QStringList{"ann@example.com", "bob@example.com"}));
  }

  void launchingActionWithoutDashboardOpensNothing() {
    RemoteMessage message = pushActionMessage("open_breaches_list_page");
    // The id and sent time become part of message.toMap(), which is embedded whole in the PushTap
    // properties.
    message.messageId = "launch-1";
    message.sentTime = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    startHost({.initialMessage = message});
    FakeAccountEmailSource account;
    const auto notifications = initialize(account);
    QVERIFY(notifications);

    QCoro::waitFor(notifications->handleInitialMessage());

    QCOMPARE(trackedNames(), (QStringList{"PushTap", "PerformPushNotificationAction",
                                          "PerformPushNotificationActionContextIsNull"}));
    // ordered_json keeps insertion order, so this key order must match the tracked one for the
    // dumped strings to be equal.
    const Json expectedTap = {{"context", "null"},
                              {"action", "open_breaches_list_page"},
                              {"message", message.toMap()},
                              {"pushType", "InitialMessage"}};
    QCOMPARE(QString::fromStdString(propertiesOf("PushTap").dump()), QString::fromStdString(expectedTap.dump()));
    QCOMPARE(propertiesOf("PerformPushNotificationAction").dump(), R"({"action":"open_breaches_list_page"})");
    QCOMPARE(propertiesOf("PerformPushNotificationActionContextIsNull").dump(), "{}");
  }

  // With no initial message on the host, handleInitialMessage tracks nothing.
  void launchWithoutMessageSendsNothing() {
    startHost();
    FakeAccountEmailSource account;
    const auto notifications = initialize(account);
    QVERIFY(notifications);

    QCoro::waitFor(notifications->handleInitialMessage());

    QVERIFY(reports_->analytics->tracked().empty());
  }

  void openedNotificationIsABackgroundMessage() {
    startHost();
    FakeAccountEmailSource account;
    const auto notifications = initialize(account);
    QVERIFY(notifications);

    // A notification opened while the app runs is handled as a background message, hence pushType
    // "BackgroundMessage".
    QCoro::waitFor(host_->deliverAction("open_spyware_scan_page"));

    QTRY_COMPARE(trackedNames(), (QStringList{"PushTap", "PerformPushNotificationAction",
                                              "PerformPushNotificationActionContextIsNull"}));
    QCOMPARE(propertiesOf("PushTap").at("pushType"), Json("BackgroundMessage"));
  }

  // Data with no action key, a null action or only other keys gives PushTap alone, with a null
  // action. A text action is performed even when its case differs and is then dropped for the
  // missing context. A non-text action tracks only ErrorPerformPushNotificationAction and is
  // reported.
  void messageDataDecidesTheAction_data() {
    QTest::addColumn<EncodableMap>("data");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<Json>("tappedAction");
    const QStringList dropped{"PushTap", "PerformPushNotificationAction",
                              "PerformPushNotificationActionContextIsNull"};
    QTest::newRow("no data") << EncodableMap() << QStringList{"PushTap"} << Json();
    QTest::newRow("null action") << EncodableMap{{"action", nullptr}} << QStringList{"PushTap"} << Json();
    QTest::newRow("other keys only") << EncodableMap{{"campaign", "spring"}} << QStringList{"PushTap"} << Json();
    QTest::newRow("action differs in case")
        << EncodableMap{{"action", "Open_OS_Update_Page"}} << dropped << Json("Open_OS_Update_Page");
    QTest::newRow("action is not text")
        << EncodableMap{{"action", 3}} << QStringList{"ErrorPerformPushNotificationAction"} << Json();
  }
  void messageDataDecidesTheAction() {
    QFETCH(EncodableMap, data);
    QFETCH(QStringList, events);
    QFETCH(Json, tappedAction);
    // The handler is used directly, without initialize or a host.
    NotificationsHandler handler(PushActionTable(), navigators_);
    RemoteMessage message;
    message.data = data;

    QCoro::waitFor(handler.handleBackgroundMessage(message));

    QTRY_COMPARE(trackedNames(), events);
    // PushTap-led rows must make no report; the error row must make exactly one, tagged with its
    // event name.
    if (events.front() == "PushTap") {
      QCOMPARE(propertiesOf("PushTap").at("action"), tappedAction);
      QVERIFY(reports_->reporter->events().isEmpty());
    } else {
      QCOMPARE(reports_->reporter->events().size(), 1);
      QCOMPARE(reports_->reporter->events().front().event.tags.value("eventName"), "ErrorPerformPushNotificationAction");
    }
  }
};

KESTRIX_CORE_TEST(TestFirebaseNotifications)

}  // namespace tst_firebase_notifications

#include "tst_firebase_notifications.moc"
