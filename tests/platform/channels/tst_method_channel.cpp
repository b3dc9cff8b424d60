/*
 * Runs MethodChannel calls over a LocalMessengerPair, whose host side and app side exchange
 * messages in-process. init registers hostHandler on the host side before each test, and cleanup
 * destroys the pair, so handlers set by one test do not reach the next. Each test wraps a call in
 * runTask and checks the outcome it returns: first that it finished, then either its value or an
 * error, which errorAs picks out by type.
 */
#include <qcoro/qcorotimer.h>

#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

#include "channel_test_support.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/method_channel.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_method_channel {

using namespace kestrix::platform;
using namespace std::chrono_literals;

namespace {

const QString kChannel = QStringLiteral("kestrix.test/channel");

// Host-side behaviours, one per method name.
QCoro::Task<EncodableValue> hostHandler(MethodCall call) {
  if (call.method == "echo") co_return call.arguments;
  if (call.method == "later") {
    // Awaiting a 1 ms timer makes the reply arrive on a later event-loop turn. The "later" row
    // therefore checks that invokeMethod waits for a handler that suspends, not only for one that
    // returns at once.
    QTimer timer;
    timer.start(1ms);
    co_await timer;
    co_return EncodableValue("later");
  }
  if (call.method == "refuse") {
    throw PlatformException("extension_disabled", "The extension is off",
                            EncodableMap{{"attempt", 2}});
  }
  // A plain exception, not a PlatformException. The "other exception" row expects it to reach the
  // caller as a PlatformException with code "error" and the what() text as its message.
  if (call.method == "fail") throw std::runtime_error("boom");
  throw MissingPluginException(call.method, kChannel);
}

}  // namespace

class TestMethodChannel : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void invokeMethod_data();
  void invokeMethod();
  void failsWithoutHandler();
  void hostCallsTheApp();
  void malformedReplyIsACodecError();
  void malformedCallIsAnsweredEmpty();

 private:
  std::unique_ptr<LocalMessengerPair> pair_;
};

void TestMethodChannel::init() {
  pair_ = std::make_unique<LocalMessengerPair>();
  // The MethodChannel here is a temporary, yet every test relies on hostHandler staying registered
  // after it is destroyed. Registration therefore lives with the messenger, not with the channel
  // object.
  MethodChannel(pair_->hostSide(), kChannel).setMethodCallHandler(hostHandler);
}

void TestMethodChannel::cleanup() { pair_.reset(); }

void TestMethodChannel::invokeMethod_data() {
  QTest::addColumn<QString>("method");
  QTest::addColumn<EncodableValue>("arguments");
  QTest::addColumn<EncodableValue>("result");
  QTest::addColumn<QString>("errorCode");  // empty: success; "missing": MissingPluginException
  QTest::addColumn<QString>("errorMessage");
  QTest::addColumn<EncodableValue>("errorDetails");

  const EncodableValue arguments = EncodableMap{{"url", "kestrix://open"}, {"n", 3}};
  QTest::newRow("success") << "echo" << arguments << arguments << ""
                           << "" << EncodableValue();
  QTest::newRow("success after awaiting")
      << "later" << EncodableValue() << EncodableValue("later") << ""
      << "" << EncodableValue();
  QTest::newRow("platform error") << "refuse" << EncodableValue() << EncodableValue()
                                  << "extension_disabled"
                                  << "The extension is off"
                                  << EncodableValue(EncodableMap{{"attempt", 2}});
  QTest::newRow("other exception") << "fail" << EncodableValue() << EncodableValue() << "error"
                                   << "boom" << EncodableValue();
  QTest::newRow("not implemented")
      << "initialLink" << EncodableValue() << EncodableValue() << "missing"
      << "No implementation found for method initialLink on channel "
         "kestrix.test/channel"
      << EncodableValue();
}

void TestMethodChannel::invokeMethod() {
  QFETCH(QString, method);
  QFETCH(EncodableValue, arguments);
  QFETCH(EncodableValue, result);
  QFETCH(QString, errorCode);
  QFETCH(QString, errorMessage);
  QFETCH(EncodableValue, errorDetails);

  const MethodChannel channel(pair_->appSide(), kChannel);
  const auto outcome = runTask(channel.invokeMethod(method, arguments));
  QVERIFY(outcome.finished);
  if (errorCode.isEmpty()) {
    QVERIFY(!outcome.error);
    QCOMPARE(*outcome.value, result);
  } else if (errorCode == "missing") {
    const auto error = outcome.errorAs<MissingPluginException>();
    QVERIFY(error);
    QCOMPARE(error->message(), errorMessage);
  } else {
    const auto error = outcome.errorAs<PlatformException>();
    QVERIFY(error);
    QCOMPARE(error->code(), errorCode);
    // message() returns an optional, so the expected text is wrapped to compare.
    QCOMPARE(error->message(), std::optional(errorMessage));
    QCOMPARE(error->details(), errorDetails);
  }
}

void TestMethodChannel::failsWithoutHandler() {
  // No handler was ever set for this channel name, so the call fails as a missing plugin and not
  // as a platform error.
  const MethodChannel unhandled(pair_->appSide(), QStringLiteral("kestrix.test/nobody"));
  const auto outcome = runTask(unhandled.invokeMethod("initialLink"));
  QVERIFY(outcome.finished);
  QVERIFY(outcome.errorAs<MissingPluginException>());

  // Passing an empty handler unregisters hostHandler. The following "echo", which succeeds in
  // invokeMethod, must now fail as a missing plugin.
  MethodChannel(pair_->hostSide(), kChannel).setMethodCallHandler({});
  const auto removed = runTask(MethodChannel(pair_->appSide(), kChannel).invokeMethod("echo"));
  QVERIFY(removed.finished);
  QVERIFY(removed.errorAs<MissingPluginException>());
}

void TestMethodChannel::hostCallsTheApp() {
  // The host's "deviceLocked" reaches the App's handler; every call is answered with no value.
  QList<MethodCall> calls;
  // Channels work in both directions: here the app side registers a handler and the host side
  // invokes it.
  MethodChannel(pair_->appSide(), kChannel)
      .setMethodCallHandler([&calls](MethodCall call) -> QCoro::Task<EncodableValue> {
        calls.append(call);
        co_return EncodableValue();
      });
  const auto outcome =
      runTask(MethodChannel(pair_->hostSide(), kChannel).invokeMethod("deviceLocked"));
  QVERIFY(outcome.finished);
  QVERIFY(!outcome.error);
  QCOMPARE(*outcome.value, EncodableValue());
  QCOMPARE(calls, (QList<MethodCall>{{"deviceLocked", {}}}));
}

void TestMethodChannel::malformedReplyIsACodecError() {
  // Setting a raw message handler bypasses MethodChannel on the host side, so the test can reply
  // with any bytes. Here it sends a success envelope whose string claims more bytes than follow,
  // and the app side's decoding must surface this as a CodecException.
  pair_->hostSide().setMessageHandler(kChannel, [](const QByteArray&, BinaryReply reply) {
    reply(QByteArray::fromHex("00 07 05 6869"));  // a truncated string
  });
  const auto outcome = runTask(MethodChannel(pair_->appSide(), kChannel).invokeMethod("echo"));
  QVERIFY(outcome.finished);
  QVERIFY(outcome.errorAs<CodecException>());
}

void TestMethodChannel::malformedCallIsAnsweredEmpty() {
  // ignoreMessage suppresses the expected warning, and it also fails the test if that warning is
  // never logged.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("Malformed method call on channel kestrix.test/channel"));
  const auto outcome =
      runTask(pair_->appSide().send(kChannel, QByteArray::fromHex("03 01000000 00")));
  QVERIFY(outcome.finished);
  // The malformed call is still answered, but with no payload (nullopt) rather than an error
  // envelope.
  QCOMPARE(*outcome.value, std::nullopt);
}

KESTRIX_CORE_TEST(TestMethodChannel)

}  // namespace tst_method_channel

#include "tst_method_channel.moc"
