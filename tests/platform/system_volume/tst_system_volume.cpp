/*
 * Tests the system volume in three forms: ChannelSystemVolume calling a SimulatedSystemVolume host
 * over a local messenger pair, the host's device profile read from JSON, and the
 * RecordingSystemVolume fake. The App and the person share one level held by the host. Levels
 * outside 0 to 1, NaN included, are refused by the App, the host's channel, the host's setter and
 * the fake. Malformed calls, unknown methods and a missing host each fail with their own exception
 * kind.
 */
#include <QJsonObject>
#include <QTest>
#include <limits>
#include <stdexcept>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/system_volume/channel_system_volume.h"
#include "platform/system_volume/recording_system_volume.h"
#include "platform/system_volume/simulated_system_volume.h"
#include "runner/test_registry.h"

namespace tst_system_volume {

using namespace kestrix::platform;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

}  // namespace

class TestSystemVolume : public QObject {
  Q_OBJECT

 private slots:
  void theAppAndThePersonShareOneLevel() {
    LocalMessengerPair pair;
    // The profile sets the starting level to 0.3, which the App then reads back over the channel.
    SimulatedSystemVolume host(pair.hostSide(), kPrefix, SystemVolumeDeviceProfile::fromJson({{"systemVolume", 0.3}}));
    ChannelSystemVolume app(pair.appSide(), kPrefix);
    QCOMPARE(ChannelSystemVolume::channelName(kPrefix), "app.kestrix.test/system_volume");
    QCOMPARE(*runTask(app.volume()).value, 0.3);

    QVERIFY(runTask(completed(app.setIndicatorShown(false))).value);
    QVERIFY(runTask(completed(app.setVolume(1.0))).value);
    QCOMPARE(host.level(), 1.0);
    QVERIFY(!host.indicatorShown());

    host.setLevel(0.0);  // the person turns it down
    QCOMPARE(*runTask(app.volume()).value, 0.0);
    QVERIFY(runTask(completed(app.setIndicatorShown(true))).value);
    QVERIFY(host.indicatorShown());
  }

  // NaN compares false against both bounds, so it needs a row of its own beside the two values
  // just outside the range.
  void levelsOutsideZeroToOneAreRefusedEverywhere_data() {
    QTest::addColumn<double>("level");
    QTest::newRow("below") << -0.01;
    QTest::newRow("above") << 1.01;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
  }

  void levelsOutsideZeroToOneAreRefusedEverywhere() {
    QFETCH(double, level);
    LocalMessengerPair pair;
    SimulatedSystemVolume host(pair.hostSide(), kPrefix, {});
    ChannelSystemVolume app(pair.appSide(), kPrefix);
    // The App's own check refuses with std::invalid_argument.
    QVERIFY(runTask(completed(app.setVolume(level))).errorAs<std::invalid_argument>());

    // The same level is sent raw over the channel, bypassing ChannelSystemVolume, so the host's
    // check is what answers, with a bad-arguments PlatformException.
    EncodableMap arguments;
    arguments.insert("volume", level);
    const MethodChannel channel(pair.appSide(), ChannelSystemVolume::channelName(kPrefix));
    const auto refused = runTask(channel.invokeMethod(QStringLiteral("setVolume"), arguments));
    QCOMPARE(failureKind(refused.error), "PlatformException bad-arguments");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, host.setLevel(level));
    // 0.5 is the level an empty profile gives, as the "absent" profile row also shows, so none of
    // the refused calls changed it.
    QCOMPARE(host.level(), 0.5);

    RecordingSystemVolume fake;
    QVERIFY(runTask(completed(fake.setVolume(level))).errorAs<std::invalid_argument>());
    // A refused level is not added to levelsSet.
    QVERIFY(fake.levelsSet().isEmpty());
  }

  // Before the host exists, the channel has no handler and volume() fails with
  // MissingPluginException. Once the host exists, a text "shown" is a bad-arguments
  // PlatformException and the unknown "mute" a MissingPluginException. The indicator keeps its
  // starting state, shown.
  void malformedCallsAndAMissingHostFail() {
    LocalMessengerPair pair;
    ChannelSystemVolume app(pair.appSide(), kPrefix);
    QVERIFY(runTask(app.volume()).errorAs<MissingPluginException>());

    SimulatedSystemVolume host(pair.hostSide(), kPrefix, {});
    const MethodChannel channel(pair.appSide(), ChannelSystemVolume::channelName(kPrefix));
    EncodableMap notABool;
    notABool.insert("shown", "no");
    QCOMPARE(failureKind(runTask(channel.invokeMethod(QStringLiteral("setIndicatorShown"), notABool)).error),
             "PlatformException bad-arguments");
    QCOMPARE(failureKind(runTask(channel.invokeMethod(QStringLiteral("mute"))).error), "MissingPluginException");
    QVERIFY(host.indicatorShown());
  }

  void profileReadsOnlyItsLevel_data() {
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<double>("level");  // negative: refused
    QTest::newRow("absent") << QJsonObject{{"speaker", false}} << 0.5;
    QTest::newRow("silent") << QJsonObject{{"systemVolume", 0}} << 0.0;
    QTest::newRow("loudest") << QJsonObject{{"systemVolume", 1}} << 1.0;
    QTest::newRow("too loud") << QJsonObject{{"systemVolume", 2}} << -1.0;
    QTest::newRow("text") << QJsonObject{{"systemVolume", "0.5"}} << -1.0;
  }

  // Only the "systemVolume" key counts: the "absent" row's other key is ignored and the level
  // falls back to 0.5. A number above 1 or a text value makes fromJson throw.
  void profileReadsOnlyItsLevel() {
    QFETCH(QJsonObject, profile);
    QFETCH(double, level);
    if (level < 0) {
      QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SystemVolumeDeviceProfile::fromJson(profile));
    } else {
      QCOMPARE(SystemVolumeDeviceProfile::fromJson(profile).level, level);
    }
  }

  // The fake starts at 0.2 and logs each level set. After setFails(true), volume() fails with
  // PlatformException.
  void recordingFakeKeepsTheLevel() {
    RecordingSystemVolume fake(0.2);
    QVERIFY(runTask(completed(fake.setIndicatorShown(false))).value);
    QVERIFY(runTask(completed(fake.setVolume(1.0))).value);
    QCOMPARE(*runTask(fake.volume()).value, 1.0);
    QCOMPARE(fake.levelsSet(), QList<double>{1.0});
    QVERIFY(!fake.indicatorShown());
    fake.setFails(true);
    QVERIFY(runTask(fake.volume()).errorAs<PlatformException>());
  }
};

KESTRIX_CORE_TEST(TestSystemVolume)

}  // namespace tst_system_volume

#include "tst_system_volume.moc"
