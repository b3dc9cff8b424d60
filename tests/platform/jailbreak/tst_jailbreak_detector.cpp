/*
 * Runs a channel-backed jailbreak detector against a simulated host over an in-process messenger
 * pair. One data-driven test traces each profile value to its answer name, in both directions, and
 * to what isJailbroken() yields over the channel. The other test covers a missing host, an answer
 * set directly, a reply of the wrong type, and names or profile values that are refused.
 */
#include <QJsonDocument>
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/jailbreak/channel_jailbreak_detector.h"
#include "platform/jailbreak/simulated_jailbreak_detector.h"
#include "runner/test_registry.h"

namespace tst_jailbreak_detector {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");
// What a finished isJailbroken() call gave: the answer, or no answer.
using Answer = std::optional<std::optional<bool>>;

QJsonObject profileOf(const char* json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

class TestJailbreakDetector : public QObject {
  Q_OBJECT

 private slots:
  // The profile's value, what the App hears over the channel, and the command's name for it.
  void theAppHearsTheProfilesAnswer_data() {
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<Answer>("expected");
    // An empty profile reads as not jailbroken, the same as an explicit false.
    QTest::newRow("absent") << QByteArray("{}") << "no" << false << Answer(false);
    QTest::newRow("jailbroken") << QByteArray(R"({"jailbroken": true})") << "yes" << false << Answer(true);
    QTest::newRow("not jailbroken") << QByteArray(R"({"jailbroken": false})") << "no" << false << Answer(false);
    // The outer optional holds a value whose inner one is empty: the host replied with no answer.
    // The failure row's Answer() differs because it has no value at all.
    QTest::newRow("no answer") << QByteArray(R"({"jailbroken": null})") << "none" << false
                               << Answer(std::in_place, std::nullopt);
    QTest::newRow("failure") << QByteArray(R"({"jailbroken": "fail"})") << "fail" << true << Answer();
  }
  void theAppHearsTheProfilesAnswer() {
    QFETCH(QByteArray, profile);
    QFETCH(QString, name);
    QFETCH(bool, fails);
    QFETCH(Answer, expected);
    LocalMessengerPair pair;
    SimulatedJailbreakDetector host(pair.hostSide(), kPrefix, JailbreakDeviceProfile::fromJson(profileOf(profile)));
    ChannelJailbreakDetector app(pair.appSide(), kPrefix);
    QCOMPARE(jailbreakAnswerName(host.answer()), name);
    QCOMPARE(jailbreakAnswerNamed(name), host.answer());
    const auto outcome = runTask(app.isJailbroken());
    if (fails) {
      QVERIFY(outcome.errorAs<PlatformException>());
    } else {
      QCOMPARE(outcome.value, expected);
    }
    // Exactly one check is counted, in the failure row too.
    QCOMPARE(host.checks(), 1);
  }

  void theAnswerChangesAndBadInputIsRefused() {
    LocalMessengerPair pair;
    ChannelJailbreakDetector app(pair.appSide(), kPrefix);
    // With no host handler on the channel yet, the call fails as a missing plugin.
    QVERIFY(runTask(app.isJailbroken()).errorAs<MissingPluginException>());
    {
      SimulatedJailbreakDetector host(pair.hostSide(), kPrefix, {});
      host.setAnswer(JailbreakAnswer::jailbroken);
      QCOMPARE(runTask(app.isJailbroken()).value, Answer(true));
    }
    // A raw handler on the same channel name replies with a bare integer rather than a bool or
    // null. The app side rejects it as invalid_argument.
    MethodChannel(pair.hostSide(), ChannelJailbreakDetector::channelName(kPrefix))
        .setMethodCallHandler([](MethodCall) -> QCoro::Task<EncodableValue> { co_return EncodableValue(1); });
    QVERIFY(runTask(app.isJailbroken()).errorAs<std::invalid_argument>());
    // The profile refuses the string "yes", even though "yes" is an answer name.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, JailbreakDeviceProfile::fromJson(profileOf(R"({"jailbroken": "yes"})")));
    QVERIFY(!jailbreakAnswerNamed(QStringLiteral("maybe")));
  }
};

KESTRIX_CORE_TEST(TestJailbreakDetector)

}  // namespace tst_jailbreak_detector

#include "tst_jailbreak_detector.moc"
