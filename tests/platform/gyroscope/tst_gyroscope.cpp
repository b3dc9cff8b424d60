/*
 * Checks the App's gyroscope client against a simulated host over an event channel on a local
 * messenger pair, against events sent by hand, and through the recording fake, along with parsing
 * of the device profile. Each test function gets a fresh pair from init(), dropped again in
 * cleanup(); the FakeClock drives the host's sampling timer, so readings arrive only when a test
 * advances it. Checks on readings and on host state use QTRY_ macros, which spin the event loop
 * until they hold.
 */
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_stream_handler.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/gyroscope/channel_gyroscope.h"
#include "platform/gyroscope/recording_gyroscope.h"
#include "platform/gyroscope/simulated_gyroscope.h"
#include "runner/test_registry.h"

// Lets QSignalSpy entries be read back as RotationRate.
Q_DECLARE_METATYPE(kestrix::platform::RotationRate)

namespace tst_gyroscope {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

const QString kPrefix = QStringLiteral("app.kestrix.test");

// A host whose events a test sends by hand.
class HandMadeEvents : public EventStreamHandler {
 public:
  std::shared_ptr<EventSink> sink;
  void onListen(const EncodableValue&, std::shared_ptr<EventSink> newSink) override { sink = std::move(newSink); }
  void onCancel(const EncodableValue&) override { sink.reset(); }
};

// The first argument of the index-th emission.
RotationRate readingAt(const QSignalSpy& spy, int index) { return spy.at(index).at(0).value<RotationRate>(); }

// The codes of the errors `sender` emits through `signal`, collected as they arrive.
template <typename Sender, typename Signal>
std::shared_ptr<QStringList> errorCodes(Sender* sender, Signal signal) {
  // Shared so the list outlives this function; the connection uses the sender as context, so it
  // ends when the sender is destroyed.
  auto codes = std::make_shared<QStringList>();
  QObject::connect(sender, signal, sender, [codes](const PlatformException& error) { codes->append(error.code()); });
  return codes;
}

}  // namespace

class TestGyroscope : public QObject {
  Q_OBJECT

  std::unique_ptr<LocalMessengerPair> pair_;
  FakeClock clock_;

 private slots:
  void init() { pair_ = std::make_unique<LocalMessengerPair>(); }
  void cleanup() { pair_.reset(); }

  void aStillPhoneReadsZerosAtThePeriodAskedAndMovesWhenMoved() {
    // The default profile gives readings, so this host has a gyroscope.
    SimulatedGyroscope host(pair_->hostSide(), kPrefix, {}, clock_);
    ChannelGyroscope app(pair_->appSide(), kPrefix);
    QCOMPARE(ChannelGyroscope::eventChannelName(kPrefix), "app.kestrix.test/gyroscope/events");
    // move() reports false while no App listens.
    QVERIFY(!host.move({1, 1, 1}));  // nobody listens yet

    auto rates = app.rotationRates(200ms);
    QSignalSpy readings(rates.get(), &RotationRates::reading);
    QTRY_COMPARE(host.samplingPeriod(), std::optional(200ms));
    clock_.advance(599ms);
    // At a 200 ms period, 599 ms gives ticks at 200 and 400; the 600 ms tick is still one
    // millisecond away.
    QTRY_COMPARE(readings.size(), 2);
    // A move is sent at once as a reading of its own, ahead of the next tick.
    QVERIFY(host.move({0.5, -2.0, 3.25}));
    clock_.advance(1ms);
    QTRY_COMPARE(readings.size(), 4);
    QCOMPARE(readingAt(readings, 0), RotationRate{});
    QCOMPARE(readingAt(readings, 2), (RotationRate{0.5, -2.0, 3.25}));
    // The 600 ms tick reads zeros again, so a move lasts for one reading only.
    QCOMPARE(readingAt(readings, 3), RotationRate{});

    // Destroying the readings stops them on the host, timer included.
    rates.reset();
    QTRY_COMPARE(host.samplingPeriod(), std::nullopt);
    // No timer is left pending once the listener is gone.
    QCOMPARE(clock_.pendingTimers(), 0);
    QVERIFY(!host.move({1, 1, 1}));
  }

  void aNewListenerTakesOverAtItsOwnPeriod() {
    SimulatedGyroscope host(pair_->hostSide(), kPrefix, {}, clock_);
    ChannelGyroscope app(pair_->appSide(), kPrefix);
    auto first = app.rotationRates(100ms);
    QTRY_COMPARE(host.samplingPeriod(), std::optional(100ms));
    first.reset();
    auto second = app.rotationRates(50ms);
    QSignalSpy readings(second.get(), &RotationRates::reading);
    QTRY_COMPARE(host.samplingPeriod(), std::optional(50ms));
    clock_.advance(100ms);
    QTRY_COMPARE(readings.size(), 2);
    // Two readings in 100 ms at 50 ms, and only one timer: the first listener's timer was dropped.
    QCOMPARE(clock_.pendingTimers(), 1);
  }

  void aPhoneWithoutGyroscopeSaysItIsUnavailable() {
    // A profile with no gyroscope: the stream reports unavailable rather than failing.
    SimulatedGyroscope host(pair_->hostSide(), kPrefix, GyroscopeDeviceProfile::fromJson({{"gyroscope", false}}), clock_);
    ChannelGyroscope app(pair_->appSide(), kPrefix);
    auto rates = app.rotationRates(200ms);
    QSignalSpy unavailable(rates.get(), &RotationRates::unavailable);
    const auto failures = errorCodes(rates.get(), &RotationRates::failed);
    QTRY_COMPARE(unavailable.size(), 1);
    QVERIFY(failures->isEmpty());
    // Moving a phone without a gyroscope is refused with an exception.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, host.move({1, 0, 0}));
    QCOMPARE(clock_.pendingTimers(), 0);

    RecordingGyroscope fake(false);
    auto fakeRates = fake.rotationRates(200ms);
    QSignalSpy fakeUnavailable(fakeRates.get(), &RotationRates::unavailable);
    QTRY_COMPARE(fakeUnavailable.size(), 1);
  }

  // The phone answers whether it has a gyroscope without starting readings; without the
  // host's service the question fails rather than answering.
  void thePhoneSaysWhetherItHasAGyroscope() {
    ChannelGyroscope app(pair_->appSide(), kPrefix);
    // No host is registered yet, so the question fails with MissingPluginException.
    QVERIFY(runTask(app.isAvailable()).errorAs<MissingPluginException>());
    for (const bool present : {true, false}) {
      // Each pass builds its own host, destroyed at the end of the pass before the next one
      // registers.
      SimulatedGyroscope host(pair_->hostSide(), kPrefix, GyroscopeDeviceProfile{present}, clock_);
      QCOMPARE(runTask(app.isAvailable()).value, std::optional<bool>(present));
      // Asking about availability does not start sampling.
      QCOMPARE(host.samplingPeriod(), std::nullopt);
      RecordingGyroscope fake(present);
      QCOMPARE(runTask(fake.isAvailable()).value, std::optional<bool>(present));
    }
  }

  void badPeriodsAndMalformedEventsFail() {
    ChannelGyroscope app(pair_->appSide(), kPrefix);
    // The client rejects a zero period itself and throws before anything is sent.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, app.rotationRates(0ms));
    {
      // The host refuses a period that is not positive however it comes.
      SimulatedGyroscope host(pair_->hostSide(), kPrefix, {}, clock_);
      EncodableMap arguments;
      // A negative period sent on a raw event channel, past the client's own check, so only the
      // host's check is exercised.
      arguments.insert("samplingPeriodMs", -5);
      auto stream = EventChannel(pair_->appSide(), ChannelGyroscope::eventChannelName(kPrefix))
                        .receiveBroadcastStream(arguments);
      const auto errors = errorCodes(stream.get(), &EventStream::errorReceived);
      QTRY_COMPARE(*errors, QStringList{"bad-arguments"});
    }
    auto events = std::make_shared<HandMadeEvents>();
    // The host from the block above is gone; these hand-made events now stand in its place.
    EventChannel(pair_->hostSide(), ChannelGyroscope::eventChannelName(kPrefix)).setStreamHandler(events);
    auto rates = app.rotationRates(10ms);
    QSignalSpy readings(rates.get(), &RotationRates::reading);
    const auto failures = errorCodes(rates.get(), &RotationRates::failed);
    QTRY_VERIFY(events->sink);
    // A list of two numbers is not a reading: the App reports "malformed-event" and cancels, which
    // resets the sink.
    events->sink->success(EncodableList{1.0, 2.0});
    QTRY_COMPARE(*failures, QStringList{"malformed-event"});
    QTRY_VERIFY(!events->sink);  // the App stopped listening
    QCOMPARE(readings.size(), 0);
  }

  void profileReadsOnlyWhetherThereIsAGyroscope() {
    // A profile without the "gyroscope" key counts as having one; a non-boolean value throws.
    QVERIFY(GyroscopeDeviceProfile::fromJson({{"speaker", false}}).present);
    QVERIFY(!GyroscopeDeviceProfile::fromJson({{"gyroscope", false}}).present);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GyroscopeDeviceProfile::fromJson({{"gyroscope", "no"}}));
  }

  void recordingFakeSendsToTheListenerOfTheMoment() {
    RecordingGyroscope fake;
    // With no listener, send() delivers nothing and reports false.
    QVERIFY(!fake.send({1, 2, 3}));
    auto rates = fake.rotationRates(20ms);
    QSignalSpy readings(rates.get(), &RotationRates::reading);
    QVERIFY(fake.send({1, 2, 3}));
    QCOMPARE(readingAt(readings, 0), (RotationRate{1, 2, 3}));
    rates.reset();
    QVERIFY(!fake.isListening());
    // Each requested period is recorded.
    QCOMPARE(fake.samplingPeriods(), QList<std::chrono::milliseconds>{20ms});
  }
};

KESTRIX_CORE_TEST(TestGyroscope)

}  // namespace tst_gyroscope

#include "tst_gyroscope.moc"
