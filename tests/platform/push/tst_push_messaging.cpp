/*
 * Tests ChannelPushMessaging on the app side against SimulatedPushService on the host side of an
 * in-process messenger pair. Covers the permission prompt, the token, presentation options, the
 * launching message, opened-message delivery, push-app start-up, and the failures seen when one
 * side is missing. init gives each test a fresh pair, start builds the host and then the app
 * client from a device profile, and cleanup tears them down. A test that never calls start runs
 * with no host listening.
 */
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/push/channel_push_messaging.h"
#include "platform/push/initialize_push_app.h"
#include "platform/push/simulated_push_service.h"
#include "runner/test_registry.h"

namespace tst_push_messaging {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestPushMessaging : public QObject {
  Q_OBJECT

  std::unique_ptr<LocalMessengerPair> pair_;
  // Left empty until start, so each test picks its own device profile or runs without a host.
  std::unique_ptr<SimulatedPushService> host_;
  std::unique_ptr<ChannelPushMessaging> app_;

  // The host is built before the app client, and both use the same prefix so they share channel
  // names.
  void start(PushDeviceProfile profile) {
    host_ = std::make_unique<SimulatedPushService>(pair_->hostSide(), kPrefix, std::move(profile));
    app_ = std::make_unique<ChannelPushMessaging>(pair_->appSide(), kPrefix);
  }

 private slots:
  void init() { pair_ = std::make_unique<LocalMessengerPair>(); }
  // Clients go first and the pair last, after everything built on its two sides is gone.
  void cleanup() {
    app_.reset();
    host_.reset();
    pair_.reset();
  }

  // Columns: starting status, the answer a prompt would give, the answer expected from each
  // request, and the number of prompts expected.
  void promptIsShownOnceAndItsAnswerKept_data() {
    QTest::addColumn<NotificationAuthorizationStatus>("before");
    QTest::addColumn<NotificationAuthorizationStatus>("promptAnswer");
    QTest::addColumn<NotificationAuthorizationStatus>("answer");
    QTest::addColumn<int>("prompts");
    using S = NotificationAuthorizationStatus;
    QTest::newRow("first request, authorized") << S::notDetermined << S::authorized << S::authorized << 1;
    QTest::newRow("first request, provisional") << S::notDetermined << S::provisional << S::provisional << 1;
    // A status already set wins, so the prompt's authorized answer is never used and no prompt is
    // shown.
    QTest::newRow("answered before") << S::denied << S::authorized << S::denied << 0;
  }
  void promptIsShownOnceAndItsAnswerKept() {
    QFETCH(NotificationAuthorizationStatus, before);
    QFETCH(NotificationAuthorizationStatus, promptAnswer);
    QFETCH(NotificationAuthorizationStatus, answer);
    QFETCH(int, prompts);
    start({before, promptAnswer, std::nullopt, std::nullopt});

    // The second round must return the same answer without prompting again, which keeps the count
    // at 1, or at 0 for the answered row.
    for (int round = 0; round < 2; ++round) {
      const auto outcome = runTask(app_->requestPermission({}));
      QVERIFY(outcome.value);
      QCOMPARE(*outcome.value, answer);
    }
    QCOMPARE(host_->promptsShown(), prompts);
    // The empty request sent from the app arrives as a default-built
    // NotificationPermissionRequest.
    QCOMPARE(host_->lastPermissionRequest(), NotificationPermissionRequest{});
  }

  void tokenAndPresentationOptionsReachTheHost() {
    start({.token = QStringLiteral("device-token")});
    const auto token = runTask(app_->getToken());
    QVERIFY(token.value);
    QCOMPARE(*token.value, std::optional<QString>("device-token"));

    // The flags arrive in argument order as the alert, badge and sound entries of the map the host
    // keeps.
    QVERIFY(runTask(completed(app_->setForegroundNotificationPresentationOptions(true, false, true))).value);
    QCOMPARE(host_->presentationOptions(),
             EncodableValue(EncodableMap{{"alert", true}, {"badge", false}, {"sound", true}}));
  }

  void deviceWithoutProfileTokenHasARandomOne() {
    start({});
    const auto token = runTask(app_->getToken());
    QVERIFY(token.value && *token.value);
    // With no token in the profile, the host makes one up; only its length of 64 characters is
    // fixed.
    QCOMPARE((*token.value)->size(), 64);
  }

  void launchingMessageIsHandedOutOnce() {
    start({.initialMessage = pushActionMessage("open_breaches_list_page")});
    const auto first = runTask(app_->getInitialMessage());
    QVERIFY(first.value && *first.value);
    QCOMPARE((*first.value)->data.value("action"), EncodableValue("open_breaches_list_page"));

    // A second fetch gives an empty optional because the launching message is handed out only
    // once.
    const auto second = runTask(app_->getInitialMessage());
    QVERIFY(second.value);
    QVERIFY(!*second.value);
  }

  void openedMessagesReachTheApp() {
    start({});
    QSignalSpy opened(app_.get(), &PushMessaging::messageOpenedApp);
    RemoteMessage message = pushActionMessage("open_screen_unlock_page");
    message.notification = EncodableMap{{"title", "Someone unlocked your phone"}};

    // One delivery sends a full message and the other builds one from an action name; both reach
    // the app as messageOpenedApp signals, in order.
    QVERIFY(!runTask(completed(host_->deliverOpenedMessage(message))).error);
    QVERIFY(!runTask(completed(host_->deliverAction("open_os_update_page"))).error);

    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0).at(0).value<RemoteMessage>(), message);
    QCOMPARE(opened.at(1).at(0).value<RemoteMessage>().data.value("action"), EncodableValue("open_os_update_page"));
  }

  void deliveringWithoutTheAppListeningFails() {
    start({});
    // The app client is destroyed first, so no handler answers the host's call and delivery fails
    // with MissingPluginException.
    app_.reset();
    const auto outcome = runTask(completed(host_->deliverAction("open_os_update_page")));
    QVERIFY(outcome.errorAs<MissingPluginException>());
  }

  void malformedOpenedMessageIsRefused() {
    start({});
    QSignalSpy opened(app_.get(), &PushMessaging::messageOpenedApp);
    // A bare channel under the push channel name sends a string where a message map is required;
    // the app answers with PlatformException and emits nothing.
    MethodChannel hostChannel(pair_->hostSide(), ChannelPushMessaging::channelName(kPrefix));
    const auto outcome = runTask(hostChannel.invokeMethod("onMessageOpenedApp", EncodableValue("not a map")));
    QVERIFY(outcome.errorAs<PlatformException>());
    QCOMPARE(opened.size(), 0);
  }

  void pushAppStartsOnlyWhereTheServiceIsAvailable() {
    // With the service marked unavailable, start-up is refused with code "unavailable" and the
    // host is not marked initialized.
    start(PushDeviceProfile::fromJson(QJsonObject{{"pushServiceAvailable", false}}));
    const auto refused = runTask(completed(initializePushApp(pair_->appSide(), kPrefix)));
    QVERIFY(refused.errorAs<PlatformException>());
    QCOMPARE(refused.errorAs<PlatformException>()->code(), QStringLiteral("unavailable"));
    QVERIFY(!host_->isAppInitialized());

    // The first host is dropped so the new one is the only host on that side.
    host_.reset();
    start(PushDeviceProfile::fromJson(QJsonObject{{"pushServiceAvailable", true}}));
    QVERIFY(runTask(completed(initializePushApp(pair_->appSide(), kPrefix))).value);
    QVERIFY(host_->isAppInitialized());

    // A non-boolean value for the flag is rejected when the profile is read, not treated as false.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             PushDeviceProfile::fromJson(QJsonObject{{"pushServiceAvailable", "no"}}));
  }

  void appWithoutHostServiceFails() {
    // start is never called, so no host exists; start-up and each client call fail with
    // MissingPluginException.
    QVERIFY(runTask(completed(initializePushApp(pair_->appSide(), kPrefix))).errorAs<MissingPluginException>());
    app_ = std::make_unique<ChannelPushMessaging>(pair_->appSide(), kPrefix);
    QVERIFY(runTask(app_->requestPermission({})).errorAs<MissingPluginException>());
    QVERIFY(runTask(app_->getInitialMessage()).errorAs<MissingPluginException>());
  }
};

KESTRIX_CORE_TEST(TestPushMessaging)

}  // namespace tst_push_messaging

#include "tst_push_messaging.moc"
