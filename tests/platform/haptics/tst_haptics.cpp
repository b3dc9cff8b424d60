/*
 * Checks the App's haptic-feedback client against a simulated host over a local messenger pair,
 * the host's refusals of calls made on a raw method channel, the round trip of kind names, and the
 * recording fake. The host records every kind it performs in arrival order; failures are compared
 * as the text failureKind gives for the error.
 */
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/haptics/channel_haptic_feedback.h"
#include "platform/haptics/recording_haptic_feedback.h"
#include "platform/haptics/simulated_haptic_feedback.h"
#include "runner/test_registry.h"

namespace tst_haptics {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");
// The five kinds the tests send, in the order the host is expected to record them.
const QList<HapticKind> kEveryKind{HapticKind::SelectionClick, HapticKind::LightImpact, HapticKind::MediumImpact,
                                   HapticKind::HeavyImpact, HapticKind::Vibrate};

}  // namespace

class TestHaptics : public QObject {
  Q_OBJECT

 private slots:
  void everyKindReachesTheHostInOrder() {
    LocalMessengerPair pair;
    SimulatedHapticFeedback host(pair.hostSide(), kPrefix);
    ChannelHapticFeedback app(pair.appSide(), kPrefix);
    QCOMPARE(ChannelHapticFeedback::channelName(kPrefix), "app.kestrix.test/haptics");
    // Each call finishes without error; the extra click below shows that repeats are recorded too.
    for (const HapticKind kind : kEveryKind) QVERIFY(runTask(completed(app.perform(kind))).value);
    QVERIFY(runTask(completed(app.perform(HapticKind::SelectionClick))).value);
    // Arrival order kept, duplicates included.
    QCOMPARE(host.performed(), kEveryKind + QList<HapticKind>{HapticKind::SelectionClick});
  }

  void hostRefusesWhatItDoesNotKnow_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<EncodableValue>("arguments");
    QTest::addColumn<QString>("failure");
    EncodableMap unknown;
    unknown.insert("kind", "buzz");
    EncodableMap wrongType;
    wrongType.insert("kind", 1);
    // An unknown kind name, a kind that is not a string and missing arguments are all refused as
    // bad arguments.
    QTest::newRow("unknown kind") << "perform" << EncodableValue(unknown) << "PlatformException bad-arguments";
    QTest::newRow("kind of the wrong type") << "perform" << EncodableValue(wrongType) << "PlatformException bad-arguments";
    QTest::newRow("no arguments") << "perform" << EncodableValue() << "PlatformException bad-arguments";
    // An unknown method name fails as a missing plugin rather than as bad arguments.
    QTest::newRow("unknown method") << "ring" << EncodableValue() << "MissingPluginException";
  }

  void hostRefusesWhatItDoesNotKnow() {
    QFETCH(QString, method);
    QFETCH(EncodableValue, arguments);
    QFETCH(QString, failure);
    LocalMessengerPair pair;
    SimulatedHapticFeedback host(pair.hostSide(), kPrefix);
    const MethodChannel channel(pair.appSide(), ChannelHapticFeedback::channelName(kPrefix));
    const auto refused = runTask(channel.invokeMethod(method, arguments));
    QVERIFY(refused.error);
    QCOMPARE(failureKind(refused.error), failure);
    // A refused call records nothing on the host.
    QVERIFY(host.performed().isEmpty());
  }

  void withoutTheHostServiceTheCallFails() {
    LocalMessengerPair pair;
    ChannelHapticFeedback app(pair.appSide(), kPrefix);
    // No host service is registered, so the call fails with MissingPluginException.
    QVERIFY(runTask(completed(app.perform(HapticKind::Vibrate))).errorAs<MissingPluginException>());
  }

  void namesReadBackAsTheirKinds() {
    // Each kind's name parses back to the same kind.
    for (const HapticKind kind : kEveryKind) QCOMPARE(parseHapticKind(hapticKindName(kind)), kind);
    // The enumerator's own spelling is not a name the parser accepts.
    QCOMPARE(parseHapticKind(QStringLiteral("SelectionClick")), std::nullopt);
  }

  void recordingFakeRecordsEvenWhenItFails() {
    RecordingHapticFeedback fake;
    QVERIFY(runTask(completed(fake.perform(HapticKind::LightImpact))).value);
    // From here on calls fail with PlatformException, yet the kind is still recorded.
    fake.setFails(true);
    QVERIFY(runTask(completed(fake.perform(HapticKind::HeavyImpact))).errorAs<PlatformException>());
    QCOMPARE(fake.performed(), (QList<HapticKind>{HapticKind::LightImpact, HapticKind::HeavyImpact}));
  }
};

KESTRIX_CORE_TEST(TestHaptics)

}  // namespace tst_haptics

#include "tst_haptics.moc"
