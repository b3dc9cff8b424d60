/*
 * Tests the native-context channel end to end over a local pair of messengers, where a handler
 * installed on the host side answers calls made from the app side. It covers host answers to
 * context queries and how missing handlers, null results and error replies surface as
 * PlatformException with code and message. It also checks the custom codec's record encoding and
 * its refusal of malformed records, and how a sparse native context becomes a full Context.
 * Finally it covers deep links on the event channel and the source's fallback to a locally built
 * context when the host fails or stays silent. Coroutines are driven with runTask and drainEvents,
 * and timeouts with a FakeClock.
 */
#include <QTest>

#include "analytics/native_context/analytics_platform_impl.h"
#include "analytics/native_context/context_from_native.h"
#include "analytics/native_context/native_context_api.h"
#include "analytics/native_context/native_context_api_codec.h"
#include "analytics/native_context/native_context_source.h"
#include "analytics/native_host/deep_link_event_source.h"
#include "analytics/native_host/native_context_host_api.h"
#include "analytics/support/fake_analytics_platform.h"
#include "analytics/support/recording_log_target.h"
#include "analytics/support/run_task.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/basic_message_channel.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/event_channel.h"
#include "platform/channels/event_sink.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_codec_writer.h"
#include "runner/test_registry.h"

namespace tst_native_context_channel {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::CodecException;
using kestrix::platform::CustomEncodableValue;
using kestrix::platform::EncodableList;
using kestrix::platform::EncodableMap;
using kestrix::platform::EncodableValue;
using kestrix::platform::PlatformException;

namespace {

// Answers every context query with a fixed reply value, as a host might.
void answerWith(kestrix::platform::BinaryMessenger& host, EncodableValue reply) {
  // The channel object is local; the tests rely on the handler staying registered on the messenger
  // after it goes out of scope.
  const kestrix::platform::BasicMessageChannel channel(
      host, QString::fromLatin1(NativeContextApi::kChannelName),
      NativeContextApiCodec::sharedInstance());
  // The incoming message is ignored and every call gets the same raw reply envelope. A one-element
  // list is a result, and a three-element list holds code, message and details of an error.
  channel.setMessageHandler([reply](const EncodableValue&, auto answer) { answer(reply); });
}

// Rethrows the stored exception and returns a copy if it is an E. A null pointer or any other type
// gives nullopt, so the caller's QVERIFY fails instead of an exception escaping.
template <typename E>
std::optional<E> failureAs(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const E& e) {
    return e;
  } catch (...) {
  }
  return std::nullopt;
}

// Sends two events that are not text-keyed maps, a string and a map with an integer key, to check
// that each arrives as an error item.
class StringEventHandler : public kestrix::platform::EventStreamHandler {
 public:
  void onListen(const EncodableValue&,
                std::shared_ptr<kestrix::platform::EventSink> sink) override {
    sink->success(QStringLiteral("not a map"));
    sink->success(EncodableMap{{1, QStringLiteral("number key")}});
  }
  void onCancel(const EncodableValue&) override {}
};

}  // namespace

class TestNativeContextChannel : public QObject {
  Q_OBJECT

 private slots:
  // The collectDeviceId flag reaches the host provider unchanged, once per query, and the sample
  // context survives the round trip through the codec.
  void hostAnswersTheQuery() {
    kestrix::platform::LocalMessengerPair messengers;
    std::vector<bool> flags;
    NativeContextHostApi::setUp(messengers.hostSide(), [&flags](bool collectDeviceId) {
      flags.push_back(collectDeviceId);
      return FakeAnalyticsPlatform::sampleContext();
    });
    AnalyticsPlatformImpl platform(messengers.appSide());
    const auto outcome = runTask(platform.getContext(false));
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.error);
    QCOMPARE(*outcome.value, FakeAnalyticsPlatform::sampleContext());
    QCOMPARE(flags, std::vector<bool>{false});
  }

  // A missing host handler gives channel-error. A one-element list holding null gives null-error,
  // since the result is non-nullable. A three-element list is read as code, message and details.
  void failedQueriesCarryCodeAndMessage_data() {
    QTest::addColumn<bool>("installHandler");
    QTest::addColumn<EncodableValue>("reply");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no handler") << false << EncodableValue() << "channel-error"
                                << "Unable to establish connection on channel.";
    QTest::newRow("null result") << true << EncodableValue(EncodableList{EncodableValue()})
                                 << "null-error"
                                 << "Host platform returned null value for non-null return value.";
    QTest::newRow("error reply") << true
                                 << EncodableValue(EncodableList{"unavailable", "No context yet",
                                                                 EncodableValue()})
                                 << "unavailable"
                                 << "No context yet";
  }

  void failedQueriesCarryCodeAndMessage() {
    QFETCH(bool, installHandler);
    QFETCH(EncodableValue, reply);
    QFETCH(QString, code);
    QFETCH(QString, message);
    kestrix::platform::LocalMessengerPair messengers;
    if (installHandler) answerWith(messengers.hostSide(), reply);
    const auto outcome = runTask(NativeContextApi(messengers.appSide()).getContext(false));
    const auto failure = failureAs<PlatformException>(outcome.error);
    QVERIFY(failure);
    QCOMPARE(failure->code(), code);
    QCOMPARE(failure->message().value_or(QString()), message);
  }

  void providerFailureBecomesAnErrorReply() {
    kestrix::platform::LocalMessengerPair messengers;
    // A provider that throws becomes an error reply on the host side, so the app side sees the
    // same code.
    NativeContextHostApi::setUp(messengers.hostSide(), [](bool) -> NativeContext {
      throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("Not yet"));
    });
    const auto outcome = runTask(NativeContextApi(messengers.appSide()).getContext(false));
    const auto failure = failureAs<PlatformException>(outcome.error);
    QVERIFY(failure);
    QCOMPARE(failure->code(), QStringLiteral("unavailable"));
  }

  void recordsAreTaggedAndListed() {
    const auto& codec = NativeContextApiCodec::sharedInstance();
    // Encodes a screen record, compares its bytes with a fixed expected hex string, then decodes
    // them back.
    const QByteArray bytes =
        codec.encodeMessage(CustomEncodableValue(NativeContextScreen{844, 390, 3.0}));
    QCOMPARE(bytes.toHex(), QByteArray("860c03034c03000003860100000600000000000000000840"));
    // 844 is the first constructor argument, and decoding yields it as height, so fields keep
    // their written order.
    QCOMPARE(codec.decodeMessage(bytes).customIf<NativeContextScreen>()->height, 844);

    // A density sent as an integer is refused: floating point is required.
    kestrix::platform::StandardMessageCodec plain;
    // Built by hand: one leading byte followed by a plain-codec list whose third element is the
    // integer 3 instead of a double.
    const QByteArray integerDensity =
        QByteArray(1, char(0x86)) + plain.encodeMessage(EncodableList{844, 390, 3});
    QVERIFY_THROWS_EXCEPTION(CodecException, codec.decodeMessage(integerDensity));
    // A nested record that is not a list fails the whole context.
    EncodableList context(9);
    context[0] = QStringLiteral("not a list");
    const QByteArray badNested = QByteArray(1, char(0x80)) + plain.encodeMessage(context);
    QVERIFY_THROWS_EXCEPTION(CodecException, codec.decodeMessage(badNested));
  }

  // contextFromNative turns absent native values into empty strings, zeros or absent optionals.
  // Only the model set here carries over, and empty traits serialize as an empty object.
  void conversionFillsAbsentValues() {
    NativeContext native;
    native.device.model = QStringLiteral("iPhone15,2");
    const Context context = contextFromNative(native, UserTraits{});
    QCOMPARE(context.app, ContextApp{});
    QCOMPARE(context.device.model, QStringLiteral("iPhone15,2"));
    QCOMPARE(context.device.manufacturer, QString());
    QVERIFY(!context.device.id && !context.device.advertisingId && !context.device.token);
    QCOMPARE(context.locale, QString());
    QCOMPARE(context.timezone, QString());
    QVERIFY(!context.network.cellular && !context.network.wifi);
    QCOMPARE(context.screen.height, 0);
    QCOMPARE(context.screen.width, 0);
    QVERIFY(!context.screen.density);
    QVERIFY(!context.instanceId);
    QCOMPARE(QString::fromStdString(context.toJson()["traits"].dump()), QStringLiteral("{}"));

    // A null device element reads as a device with every field absent.
    EncodableList list = NativeContext{}.toList();
    list[1] = EncodableValue();
    QCOMPARE(NativeContext::fromList(list).device, NativeContextDevice{});
  }

  // The first link is sent before anyone listens and is still delivered once listening starts.
  // Each link arrives as a map with referringApplication and url.
  void deepLinksArriveAsTextMaps() {
    kestrix::platform::LocalMessengerPair messengers;
    auto source = DeepLinkEventSource::install(messengers.hostSide());
    source->sendLink(QStringLiteral("com.apple.mobilesafari"),
                     QStringLiteral("kestrix://open?x=1"));  // before listening
    AnalyticsPlatformImpl platform(messengers.appSide());
    QObject context;
    std::vector<LinkStreamItem> items;
    platform.listenLinks(&context, [&items](const LinkStreamItem& item) { items.push_back(item); });
    QTRY_COMPARE(items.size(), std::size_t(1));
    source->sendLink(QStringLiteral("mail"), QStringLiteral("https://kestrix.app/a"));
    QTRY_COMPARE(items.size(), std::size_t(2));
    QVERIFY(!items[0].error);
    const Json expected{{"referringApplication", "com.apple.mobilesafari"},
                        {"url", "kestrix://open?x=1"}};
    QCOMPARE(QString::fromStdString(items[0].data.dump()), QString::fromStdString(expected.dump()));
  }

  // Each malformed event becomes an item with its error set rather than being dropped, so both
  // arrive.
  void malformedDeepLinksArriveAsErrors() {
    kestrix::platform::LocalMessengerPair messengers;
    kestrix::platform::EventChannel(messengers.hostSide(),
                                    QString::fromLatin1(AnalyticsPlatformImpl::kLinkChannelName))
        .setStreamHandler(std::make_shared<StringEventHandler>());
    AnalyticsPlatformImpl platform(messengers.appSide());
    QObject context;
    std::vector<LinkStreamItem> items;
    platform.listenLinks(&context, [&items](const LinkStreamItem& item) { items.push_back(item); });
    QTRY_COMPARE(items.size(), std::size_t(2));
    QVERIFY(items[0].error && items[1].error);
  }

  // Either way, the warning ends with the failure text: the thrown "boom", or a timeout message
  // naming the 5000 ms limit.
  void sourceFallsBackToALocalContext_data() {
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<QString>("warning");
    QTest::newRow("host fails")
        << false << "Could not read the native context, using a locally built one: boom";
    QTest::newRow("host never answers")
        << true
        << "Could not read the native context, using a locally built one: no answer within 5000 ms";
  }

  void sourceFallsBackToALocalContext() {
    QFETCH(bool, hangs);
    QFETCH(QString, warning);
    LogCapture logs;
    kestrix::platform::FakeClock clock;
    auto native = std::make_shared<FakeAnalyticsPlatform>();
    // hold keeps the fake from answering, so only advancing the clock can end the wait.
    native->hold = hangs;
    native->answer = []() -> NativeContext { throw std::runtime_error("boom"); };
    const NativeContextSource source(native, clock, std::chrono::milliseconds(5000), false);
    auto running = std::make_shared<Outcome<NativeContext>>();
    // The source's task is awaited inside a wrapper coroutine, so the test can check whether it
    // has finished before advancing the clock.
    auto capture = [](QCoro::Task<NativeContext> task,
                      std::shared_ptr<Outcome<NativeContext>> out) -> QCoro::Task<> {
      NativeContext value = co_await std::move(task);
      out->value = std::move(value);
      out->finished = true;
    };
    capture(source.nativeContext(), running);
    drainEvents();
    if (hangs) {
      // Still pending after every queued event ran, so only the 5000 ms timeout can end it.
      QVERIFY(!running->finished);
      clock.advance(std::chrono::milliseconds(5000));
    }
    QTRY_VERIFY(running->finished);
    // The fallback context is built locally and takes its app name from the running application.
    QCOMPARE(running->value->app->name, QCoreApplication::applicationName());
    QCOMPARE(logs->warnings(), QStringList{warning});
  }
};

KESTRIX_CORE_TEST(TestNativeContextChannel)

}  // namespace tst_native_context_channel

#include "tst_native_context_channel.moc"
