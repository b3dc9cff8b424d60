/*
 * Tests BasicMessageChannel over a LocalMessengerPair: a host-side channel sets a handler, an
 * App-side channel sends, and runTask collects the optional reply, where a missing reply (nullopt)
 * is kept apart from a null value. A codec extension adds a custom record written as type byte 128
 * followed by a two-element list. The typed tests use it to reply from a worker thread and to
 * check that a malformed reply surfaces as a CodecException. Handler-side failures are driven with
 * raw bytes and must log a warning and give no reply.
 */
#include <QRegularExpression>
#include <QTest>
#include <stdexcept>
#include <thread>

#include "channel_test_support.h"
#include "platform/channels/basic_message_channel.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/standard_codec_extension.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"
#include "runner/test_registry.h"

namespace tst_basic_message_channel {

using namespace kestrix::platform;

namespace {

// Host and App channels are built with this same name, which is what routes messages between them.
const QString kChannel =
    QStringLiteral("dev.flutter.pigeon.NativeIdfaApi.getTrackingAuthorizationStatus");

// A typed channel's record: type byte 128 and the list [enabled, identifier].
struct TrackingRecord {
  // Either field may be absent, which is written as a null list element.
  std::optional<bool> enabled;
  std::optional<QString> identifier;
  // Defaulted equality lets QCOMPARE check a decoded record field by field.
  bool operator==(const TrackingRecord&) const = default;
};

class TrackingExtension : public StandardCodecExtension {
 public:
  // Returns false, writing nothing, for any value that is not a TrackingRecord; otherwise writes
  // the type byte and then the fields as a list.
  bool writeValue(StandardCodecWriter& writer, const CustomEncodableValue& value) const override {
    const auto* record = value.getIf<TrackingRecord>();
    if (!record) return false;
    writer.writeByte(128);
    writer.writeValue(
        EncodableList{record->enabled ? EncodableValue(*record->enabled) : EncodableValue(),
                      record->identifier ? EncodableValue(*record->identifier) : EncodableValue()});
    return true;
  }
  // For any type but 128 it returns nullopt and reads nothing.
  std::optional<EncodableValue> readValueOfType(quint8 type,
                                                StandardCodecReader& reader) const override {
    if (type != 128) return std::nullopt;
    const EncodableValue fields = reader.readValue();
    const auto* list = fields.getIf<EncodableList>();
    // A value that is not a two-element list is reported through reader.fail, whose message
    // malformedReplyIsACodecError looks for in the resulting CodecException.
    if (!list || list->size() != 2)
      reader.fail(QStringLiteral("TrackingRecord is not a two-element list"));
    // A field of the wrong type is read as nullopt rather than as an error.
    const auto* enabled = (*list)[0].getIf<bool>();
    const auto* identifier = (*list)[1].getIf<QString>();
    return CustomEncodableValue(
        TrackingRecord{enabled ? std::optional(*enabled) : std::nullopt,
                       identifier ? std::optional(*identifier) : std::nullopt});
  }
};

// Both sides of a typed channel need this codec, or the record cannot be written or read.
StandardMessageCodec trackingCodec() {
  return StandardMessageCodec(std::make_shared<TrackingExtension>());
}

}  // namespace

class TestBasicMessageChannel : public QObject {
  Q_OBJECT

 private slots:
  void sendsAndReceives();
  void noHandlerGivesNoReply();
  void typedRecordRepliedFromAnotherThread();
  void failuresOnTheHandlerSideGiveNoReply_data();
  void failuresOnTheHandlerSideGiveNoReply();
  void malformedReplyIsACodecError();
};

void TestBasicMessageChannel::sendsAndReceives() {
  LocalMessengerPair pair;
  QList<EncodableValue> received;
  // The temporary channel only registers the handler; the later sends show the registration
  // outlives it.
  BasicMessageChannel(pair.hostSide(), kChannel)
      .setMessageHandler(
          [&received](const EncodableValue& message, BasicMessageChannel::MessageReply reply) {
            received.append(message);
            // The reply wraps the message, so the App can check what the host decoded.
            reply(EncodableList{message, "seen"});
          });
  const BasicMessageChannel channel(pair.appSide(), kChannel);
  // send yields an optional value: its outer layer tells whether any reply came at all.
  const auto outcome = runTask(channel.send(EncodableList{false}));
  QVERIFY(outcome.finished);
  QCOMPARE(*outcome.value,
           std::optional<EncodableValue>(EncodableList{EncodableList{false}, "seen"}));

  // A null message and a null reply are values, unlike "no reply".
  BasicMessageChannel(pair.hostSide(), kChannel)
      .setMessageHandler(
          [](const EncodableValue&, BasicMessageChannel::MessageReply reply) { reply({}); });
  // Setting a new handler under the same name replaces the first, which is why received still
  // holds one message.
  const auto nullReply = runTask(channel.send({}));
  QCOMPARE(*nullReply.value, std::optional<EncodableValue>(EncodableValue()));
  QCOMPARE(received, (QList<EncodableValue>{EncodableList{false}}));
}

void TestBasicMessageChannel::noHandlerGivesNoReply() {
  LocalMessengerPair pair;
  // With no host handler the send still finishes without error, and its value is an empty
  // optional.
  const auto outcome = runTask(BasicMessageChannel(pair.appSide(), kChannel).send({}));
  QVERIFY(outcome.finished);
  QVERIFY(!outcome.error);
  QCOMPARE(*outcome.value, std::nullopt);
}

void TestBasicMessageChannel::typedRecordRepliedFromAnotherThread() {
  LocalMessengerPair pair;
  std::vector<std::thread> workers;
  // The handler returns at once and replies later from a worker thread that holds its own copy of
  // the reply callback.
  BasicMessageChannel(pair.hostSide(), kChannel, trackingCodec())
      .setMessageHandler([&workers](const EncodableValue&,
                                    BasicMessageChannel::MessageReply reply) {
        // As a system completion handler would: the reply is sent from its own thread.
        workers.emplace_back([reply] {
          reply(EncodableList{CustomEncodableValue(TrackingRecord{true, QStringLiteral("ad-id")})});
        });
      });
  const auto outcome =
      runTask(BasicMessageChannel(pair.appSide(), kChannel, trackingCodec()).send({}));
  // Threads must be joined before the vector destroys them; by then runTask has already seen the
  // reply.
  for (std::thread& worker : workers) worker.join();
  QVERIFY(outcome.finished);
  QVERIFY(!outcome.error);
  const EncodableValue& reply = **outcome.value;
  // The reply is a list holding one custom value, read back as a TrackingRecord through the same
  // codec.
  const auto* record = reply.get<EncodableList>().at(0).customIf<TrackingRecord>();
  QVERIFY(record);
  QCOMPARE(*record, (TrackingRecord{true, QStringLiteral("ad-id")}));
}

void TestBasicMessageChannel::failuresOnTheHandlerSideGiveNoReply_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QString>("warning");

  // Each row is raw message bytes that skip BasicMessageChannel's encoder, paired with the warning
  // the host side must log.
  QTest::newRow("handler throws") << QByteArray::fromHex("07 05 7468726f77") << "failed: thrown";
  QTest::newRow("reply cannot be encoded")
      << QByteArray::fromHex("07 06 637573746f6d") << "Cannot encode the reply";
  QTest::newRow("message does not decode")
      << QByteArray::fromHex("07 09 00") << "Malformed message";
}

void TestBasicMessageChannel::failuresOnTheHandlerSideGiveNoReply() {
  QFETCH(QByteArray, message);
  QFETCH(QString, warning);
  LocalMessengerPair pair;
  BasicMessageChannel(pair.hostSide(), kChannel)
      .setMessageHandler(
          [](const EncodableValue& message, BasicMessageChannel::MessageReply reply) {
            // Only the "throw" message throws; any other decoded message gets a reply the standard
            // codec cannot encode.
            if (message == EncodableValue("throw")) throw std::runtime_error("thrown");
            reply(CustomEncodableValue(TrackingRecord{}));  // the plain codec cannot write it
          });
  // QTest fails the test if this warning is not logged.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
  // Sending through the raw messenger skips the App-side codec, so undecodable bytes can reach the
  // host.
  const auto outcome = runTask(pair.appSide().send(kChannel, message));
  QVERIFY(outcome.finished);
  // Each failure ends as no reply, not as an error on the sender's side.
  QCOMPARE(*outcome.value, std::nullopt);
}

void TestBasicMessageChannel::malformedReplyIsACodecError() {
  LocalMessengerPair pair;
  // A raw handler replies with fixed bytes, bypassing any encoder.
  pair.hostSide().setMessageHandler(kChannel, [](const QByteArray&, BinaryReply reply) {
    reply(QByteArray::fromHex("80 03 01000000"));  // type 128, but not a list
  });
  const auto outcome =
      runTask(BasicMessageChannel(pair.appSide(), kChannel, trackingCodec()).send({}));
  QVERIFY(outcome.finished);
  // The extension's failure reaches the sender as a CodecException that carries its message.
  const auto error = outcome.errorAs<CodecException>();
  QVERIFY(error);
  QVERIFY2(QString::fromUtf8(error->what()).contains("TrackingRecord is not a two-element list"),
           error->what());
}

// Registers the class with the test runner as a core test.
KESTRIX_CORE_TEST(TestBasicMessageChannel)

}  // namespace tst_basic_message_channel

#include "tst_basic_message_channel.moc"
