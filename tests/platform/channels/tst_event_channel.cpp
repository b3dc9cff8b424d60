/*
 * Tests EventChannel streams over a LocalMessengerPair. On the host side a RecordingStreamHandler
 * logs listen and cancel arguments and keeps the EventSink it is given, while on the App side a
 * broadcast stream is opened and a StreamLog records what its signals deliver. init builds a fresh
 * pair and handler for every test, and cleanup drops them. The tests cover events, errors and end
 * of stream, cancelling by call or by destroying the stream, a refused or unanswered listen, and
 * the listen and cancel methods the host answers directly.
 */
#include <QRegularExpression>
#include <QTest>

#include "channel_test_support.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_event_channel {

using namespace kestrix::platform;

namespace {

// The warning pattern in refusedListenIsAnError spells out this name, so the two must change
// together.
const QString kChannel = QStringLiteral("kestrix.deeplink/events");

class RecordingStreamHandler : public EventStreamHandler {
 public:
  // Throwing here makes the host refuse the listen; no arguments are logged and no sink is kept.
  void onListen(const EncodableValue& arguments, std::shared_ptr<EventSink> newSink) override {
    if (refuse) throw PlatformException("denied", "No access");
    listens.append(arguments);
    // The sink is kept so the test can push events once the listen is answered.
    sink = std::move(newSink);
  }
  void onCancel(const EncodableValue& arguments) override { cancels.append(arguments); }

  bool refuse = false;
  QList<EncodableValue> listens;
  QList<EncodableValue> cancels;
  std::shared_ptr<EventSink> sink;
};

// What one listener of a stream received.
struct StreamLog {
  QList<EncodableValue> events;
  QList<PlatformException> errors;
  // Counts done signals, so a repeated end of stream would show as 2.
  int done = 0;

  // The lambdas capture this without a context object, so the log must stay alive while the stream
  // can still emit.
  void listenTo(EventStream& stream) {
    QObject::connect(&stream, &EventStream::eventReceived,
                     [this](const EncodableValue& v) { events.append(v); });
    QObject::connect(&stream, &EventStream::errorReceived,
                     [this](const PlatformException& e) { errors.append(e); });
    QObject::connect(&stream, &EventStream::done, [this] { ++done; });
  }
};

}  // namespace

class TestEventChannel : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void deliversEventsErrorsAndEnd();
  void cancelStopsTheStream();
  void destroyingTheStreamCancels();
  void refusedListenIsAnError();
  void listenWithoutHostIsOnlyLogged();
  void hostAnswersTheListenProtocol();

 private:
  std::unique_ptr<LocalMessengerPair> pair_;
  std::shared_ptr<RecordingStreamHandler> host_;
};

void TestEventChannel::init() {
  // Each test gets a new pair, so handlers and requests never carry over to the next test.
  pair_ = std::make_unique<LocalMessengerPair>();
  host_ = std::make_shared<RecordingStreamHandler>();
  // The temporary channel only registers the handler on the host side.
  EventChannel(pair_->hostSide(), kChannel).setStreamHandler(host_);
}

void TestEventChannel::cleanup() {
  host_.reset();
  pair_.reset();
}

void TestEventChannel::deliversEventsErrorsAndEnd() {
  auto stream = EventChannel(pair_->appSide(), kChannel).receiveBroadcastStream("args");
  StreamLog log;
  log.listenTo(*stream);
  // The listen crosses the messenger asynchronously, so the test waits until the host holds a
  // sink.
  QTRY_VERIFY(host_->sink);
  QCOMPARE(host_->listens, QList<EncodableValue>{"args"});

  host_->sink->success("kestrix://a");
  host_->sink->error("bad_link", "Unreadable", EncodableMap{{"at", 3}});
  host_->sink->success(EncodableMap{{"url", "kestrix://b"}});
  host_->sink->endOfStream();
  QTRY_COMPARE(log.done, 1);
  QCOMPARE(log.events,
           (QList<EncodableValue>{"kestrix://a", EncodableMap{{"url", "kestrix://b"}}}));
  QCOMPARE(log.errors.size(), 1);
  QCOMPARE(log.errors[0].code(), QStringLiteral("bad_link"));
  QCOMPARE(log.errors[0].message(), std::optional<QString>("Unreadable"));
  QCOMPARE(log.errors[0].details(), EncodableValue(EncodableMap{{"at", 3}}));
  // After end of stream, both the App's stream and the host's sink report inactive.
  QVERIFY(!stream->isActive());
  QVERIFY(!host_->sink->isActive());

  // An ended stream sends no "cancel", not even when destroyed.
  stream.reset();
  // The wait gives any queued cancel time to reach the host before checking that none came.
  QTest::qWait(5);
  QVERIFY(host_->cancels.isEmpty());
}

void TestEventChannel::cancelStopsTheStream() {
  auto stream = EventChannel(pair_->appSide(), kChannel).receiveBroadcastStream(7);
  StreamLog log;
  log.listenTo(*stream);
  QTRY_VERIFY(host_->sink);
  host_->sink->success(1);
  QTRY_COMPARE(log.events.size(), 1);

  // cancel marks the stream inactive at once, before the host has heard of it.
  stream->cancel();
  QVERIFY(!stream->isActive());
  host_->sink->success(2);  // already on its way when the host learns of the cancel
  QTRY_COMPARE(host_->cancels, QList<EncodableValue>{7});
  QVERIFY(!host_->sink->isActive());
  // Once the host has handled the cancel, its sink is inactive and further events go nowhere.
  host_->sink->success(3);
  QTest::qWait(5);
  // Event 2, sent before the host saw the cancel, is still not delivered because the App side had
  // already stopped listening.
  QCOMPARE(log.events, QList<EncodableValue>{1});
  // Cancelling does not count as end of stream.
  QCOMPARE(log.done, 0);
}

void TestEventChannel::destroyingTheStreamCancels() {
  auto stream = EventChannel(pair_->appSide(), kChannel).receiveBroadcastStream();
  QTRY_VERIFY(host_->sink);
  stream.reset();
  QTRY_COMPARE(host_->cancels.size(), 1);
  // Destroying the stream also removes the App side's handler for the channel name.
  QVERIFY(!pair_->appSide().hasMessageHandler(kChannel));
}

void TestEventChannel::refusedListenIsAnError() {
  host_->refuse = true;
  // The host's refusal is logged as a warning with the exception's code and message.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("Listening on event channel kestrix.deeplink/events "
                                          "failed: PlatformException\\(denied, No access\\)"));
  auto stream = EventChannel(pair_->appSide(), kChannel).receiveBroadcastStream();
  StreamLog log;
  log.listenTo(*stream);
  QTRY_COMPARE(log.errors.size(), 1);
  QCOMPARE(log.errors[0].code(), QStringLiteral("denied"));
  QVERIFY(!host_->sink);
  QVERIFY(!stream->isActive());
  // A refused listen leaves the stream inactive with its handler removed, so there is nothing to
  // cancel later.
  QVERIFY(!pair_->appSide().hasMessageHandler(kChannel));
  stream.reset();  // nothing to cancel
  QTest::qWait(5);
  QVERIFY(host_->cancels.isEmpty());
}

void TestEventChannel::listenWithoutHostIsOnlyLogged() {
  // With no stream handler the host does not implement listen, which the App only logs.
  EventChannel(pair_->hostSide(), kChannel).setStreamHandler(nullptr);
  QTest::ignoreMessage(
      QtWarningMsg,
      QRegularExpression(
          "Listening on event channel .* failed: No implementation found for method listen"));
  auto stream = EventChannel(pair_->appSide(), kChannel).receiveBroadcastStream();
  StreamLog log;
  log.listenTo(*stream);
  QTest::qWait(5);
  // The stream gets no error and stays active.
  QVERIFY(log.errors.isEmpty());
  QVERIFY(stream->isActive());
  QTest::ignoreMessage(
      QtWarningMsg,
      QRegularExpression(
          "Cancelling event channel .* failed: No implementation found for method cancel"));
  // Destroying the still-active stream sends cancel, whose failure is logged the same way.
  stream.reset();
  QTest::qWait(5);
}

void TestEventChannel::hostAnswersTheListenProtocol() {
  // Calling the method channel directly exercises the listen and cancel calls the stream itself
  // sends.
  const MethodChannel calls(pair_->appSide(), kChannel);
  const auto cancelWithoutStream = runTask(calls.invokeMethod("cancel"));
  const auto error = cancelWithoutStream.errorAs<PlatformException>();
  QVERIFY(error);
  // Cancel without a running stream fails with code "error".
  QCOMPARE(error->code(), QStringLiteral("error"));
  QCOMPARE(error->message(), std::optional<QString>("No active stream to cancel"));

  // A second "listen" cancels the running stream before starting the new one.
  QVERIFY(runTask(calls.invokeMethod("listen", 1)).value);
  const std::shared_ptr<EventSink> first = host_->sink;
  QVERIFY(runTask(calls.invokeMethod("listen", 2)).value);
  QCOMPARE(host_->listens, (QList<EncodableValue>{1, 2}));
  // The implicit cancel of the first stream carries a null argument.
  QCOMPARE(host_->cancels, QList<EncodableValue>{EncodableValue()});
  QVERIFY(!first->isActive());
  QVERIFY(host_->sink->isActive());

  const auto other = runTask(calls.invokeMethod("pause"));
  // An unknown method such as pause gets MissingPluginException.
  QVERIFY(other.errorAs<MissingPluginException>());
}

KESTRIX_CORE_TEST(TestEventChannel)

}  // namespace tst_event_channel

#include "tst_event_channel.moc"
