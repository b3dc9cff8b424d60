/*
 * Checks the App's device-lock client three ways: against a simulated host over a local messenger
 * pair, against a bare method-channel handler the test controls, and through the recording fake.
 * The simulated host reads its lock state and counts background requests through lambdas bound to
 * test locals, so changing a local changes the host's next answer. runTask drives a task to its
 * end and gives back its value or error. completed() wraps a call without a result, and the tests
 * take a present value as success.
 */
#include <QTest>

#include "platform/channels/channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/device_lock/channel_device_lock.h"
#include "platform/device_lock/recording_device_lock.h"
#include "platform/device_lock/simulated_device_lock.h"
#include "runner/test_registry.h"

namespace tst_device_lock {

using namespace kestrix::platform;

namespace {

// Host and App sides are both built from this prefix, so their channel names match.
const QString kPrefix = QStringLiteral("app.kestrix.test");
// What a finished isLocked() call gave: the lock state, or the device cannot tell.
using LockAnswer = std::optional<std::optional<bool>>;
// A call that finished (the outer optional is set) with no lock state (the inner one is empty); an
// empty LockAnswer() would instead mean no value came back at all.
const LockAnswer kCannotTell(std::in_place, std::nullopt);

}  // namespace

class TestDeviceLock : public QObject {
  Q_OBJECT

 private slots:
  void theAppReadsTheLockAndGoesToTheBackground() {
    LocalMessengerPair pair;
    bool locked = false;
    int sentToBackground = 0;
    // Both lambdas capture by reference, so setting `locked` below changes what the next
    // isLocked() reports.
    SimulatedDeviceLock host(pair.hostSide(), kPrefix, [&locked] { return locked; },
                             [&sentToBackground] { ++sentToBackground; });
    ChannelDeviceLock app(pair.appSide(), kPrefix);

    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(false));
    locked = true;
    QCOMPARE(runTask(app.isLocked()).value, LockAnswer(true));
    // One request sent through the channel; the host's lambda counts it.
    QVERIFY(runTask(completed(app.sendToBackground())).value);
    QCOMPARE(sentToBackground, 1);
  }

  // What the host answers, and what the App's client makes of it.
  void hostAnswersAndFailures() {
    LocalMessengerPair pair;
    ChannelDeviceLock app(pair.appSide(), kPrefix);
    // No handler is registered on the host side yet, so both calls fail with
    // MissingPluginException rather than giving an answer.
    QVERIFY(runTask(app.isLocked()).errorAs<MissingPluginException>());
    QVERIFY(runTask(completed(app.sendToBackground())).errorAs<MissingPluginException>());

    EncodableValue answer;
    bool refuses = false;
    // The handler is set under the client's own channel name; the calls below rely on it staying
    // registered after this temporary channel object is gone.
    MethodChannel(pair.hostSide(), ChannelDeviceLock::channelName(kPrefix))
        .setMethodCallHandler([&answer, &refuses](MethodCall) -> QCoro::Task<EncodableValue> {
          // `refuses` is checked before `answer`, so once set it overrides whatever answer is
          // held; the thrown PlatformException reaches the App as the call's error.
          if (refuses) throw PlatformException(QStringLiteral("unavailable"));
          co_return answer;
        });
    // A device that cannot tell answers null: no lock state, not "unlocked".
    QCOMPARE(runTask(app.isLocked()).value, kCannotTell);
    // A string is not a lock state, so the client rejects it with std::invalid_argument rather
    // than reading it as locked.
    answer = EncodableValue(QStringLiteral("locked"));
    QVERIFY(runTask(app.isLocked()).errorAs<std::invalid_argument>());
    refuses = true;
    QVERIFY(runTask(app.isLocked()).errorAs<PlatformException>());
    QVERIFY(runTask(completed(app.sendToBackground())).errorAs<PlatformException>());
  }

  void recordingLockAnswersWhatItIsGiven() {
    RecordingDeviceLock lock;
    // The fake hands back exactly what was set, including no state at all.
    lock.setLocked(std::nullopt);
    QCOMPARE(runTask(lock.isLocked()).value, kCannotTell);
    lock.setLocked(true);
    QCOMPARE(runTask(lock.isLocked()).value, LockAnswer(true));
    QVERIFY(runTask(completed(lock.sendToBackground())).value);
    // Two isLocked() calls were made; sendToBackground() is counted apart, not as a query.
    QCOMPARE(lock.lockQueries(), 2);
    QCOMPARE(lock.timesSentToBackground(), 1);
  }
};

KESTRIX_CORE_TEST(TestDeviceLock)

}  // namespace tst_device_lock

#include "tst_device_lock.moc"
