/*
 * Tests RemoteMessage's two encodings and the reading of PushDeviceProfile from JSON. The channel
 * form must round-trip every field, must reject values of the wrong type, and must produce a JSON
 * map that names every key in a fixed order. Profile reading must fill defaults for missing keys,
 * turn an action name into a launching message, and name the bad key in its error.
 */
#include <QJsonObject>
#include <QTest>

#include "platform/push/push_device_profile.h"
#include "platform/push/remote_message.h"
#include "runner/test_registry.h"

namespace tst_remote_message {

using namespace kestrix::platform;
using Json = nlohmann::ordered_json;

class TestRemoteMessage : public QObject {
  Q_OBJECT

 private slots:
  void channelFormRoundTrips() {
    RemoteMessage message;
    message.senderId = "sender";
    message.category = "alerts";
    message.collapseKey = "key";
    message.contentAvailable = true;
    message.data = EncodableMap{{"action", "open_os_update_page"}, {"count", 3}};
    message.from = "server";
    message.messageId = "m-1";
    message.messageType = "type";
    message.mutableContent = true;
    message.notification = EncodableMap{{"title", "Update"}, {"body", "Your OS is out of date"}};
    // The 123 milliseconds make the round trip prove that sentTime keeps sub-second precision.
    message.sentTime = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    message.threadId = "thread";
    message.ttl = 3600;

    QCOMPARE(RemoteMessage::fromEncodable(message.toEncodable()), message);
    // A default message, with every optional empty and both flags false, must survive the round
    // trip as well.
    QCOMPARE(RemoteMessage::fromEncodable(RemoteMessage().toEncodable()), RemoteMessage());
  }

  void mapFormHasEveryKeyInOrder() {
    RemoteMessage message;
    message.data = EncodableMap{{"action", "open_jailbreak_page"}};
    message.messageId = "m-2";
    message.sentTime = QDateTime::fromMSecsSinceEpoch(42, Qt::UTC);

    // Every key appears even when empty: absent optionals are null, flags are false and sentTime
    // is milliseconds since the epoch, 42 here.
    const Json expected = Json::parse(R"({"senderId": null, "category": null, "collapseKey": null,
        "contentAvailable": false, "data": {"action": "open_jailbreak_page"}, "from": null,
        "messageId": "m-2", "messageType": null, "mutableContent": false, "notification": null,
        "sentTime": 42, "threadId": null, "ttl": null})");
    // ordered_json keeps insertion order and the dumped texts are compared, so key order is part
    // of the check.
    QCOMPARE(QString::fromStdString(message.toMap().dump()), QString::fromStdString(expected.dump()));
  }

  // Each row breaks one type rule of the channel form and must throw std::invalid_argument.
  void malformedChannelFormIsRejected_data() {
    QTest::addColumn<EncodableValue>("value");
    QTest::newRow("not a map") << EncodableValue("message");
    QTest::newRow("data not a map") << EncodableValue(EncodableMap{{"data", "action"}});
    QTest::newRow("message id not text") << EncodableValue(EncodableMap{{"messageId", 7}});
    QTest::newRow("sent time not a number") << EncodableValue(EncodableMap{{"sentTime", "today"}});
    // The integer 1 is not accepted as a boolean.
    QTest::newRow("flag not boolean") << EncodableValue(EncodableMap{{"contentAvailable", 1}});
  }
  void malformedChannelFormIsRejected() {
    QFETCH(EncodableValue, value);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RemoteMessage::fromEncodable(value));
  }

  void profileReadsItsKeys() {
    const PushDeviceProfile profile = PushDeviceProfile::fromJson(QJsonObject{
        {"notificationStatus", "denied"},
        {"notificationPromptAnswer", "provisional"},
        {"pushToken", "token-1"},
        {"initialPushAction", "open_spyware_scan_page"}});
    QCOMPARE(profile.notificationStatus, NotificationAuthorizationStatus::denied);
    QCOMPARE(profile.promptAnswer, NotificationAuthorizationStatus::provisional);
    QCOMPARE(profile.token, QString("token-1"));
    QVERIFY(profile.initialMessage);
    QCOMPARE(profile.initialMessage->data.value("action"), EncodableValue("open_spyware_scan_page"));
    // The message built from the action name also gets a message id.
    QVERIFY(profile.initialMessage->messageId);

    // Missing keys give status notDetermined, prompt answer authorized, no token and no launching
    // message.
    const PushDeviceProfile defaults = PushDeviceProfile::fromJson({});
    QCOMPARE(defaults.notificationStatus, NotificationAuthorizationStatus::notDetermined);
    QCOMPARE(defaults.promptAnswer, NotificationAuthorizationStatus::authorized);
    QVERIFY(!defaults.token);
    QVERIFY(!defaults.initialMessage);
  }

  void profileRejectsUnusableValues_data() {
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("key");
    // "granted" is not accepted as a notification status.
    QTest::newRow("unknown status") << QJsonObject{{"notificationStatus", "granted"}} << "notificationStatus";
    QTest::newRow("answer not text") << QJsonObject{{"notificationPromptAnswer", true}} << "notificationPromptAnswer";
    QTest::newRow("token not text") << QJsonObject{{"pushToken", 5}} << "pushToken";
  }
  void profileRejectsUnusableValues() {
    QFETCH(QJsonObject, json);
    QFETCH(QString, key);
    // Beyond the exception type, the message must name the key that failed, so the catch checks
    // its text.
    try {
      PushDeviceProfile::fromJson(json);
      QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains(key), e.what());
    }
  }
};

KESTRIX_CORE_TEST(TestRemoteMessage)

}  // namespace tst_remote_message

#include "tst_remote_message.moc"
