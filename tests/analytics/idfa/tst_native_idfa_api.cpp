/*
 * Tests NativeIdfaApi against a scripted host that answers on its channel with fixed bytes given
 * in hex, or with no reply. Helpers build the hex for strings, int32 values and a one-element
 * reply list holding a record. The tests check the decoded data and that encoding it back yields
 * the same bytes. They also check the PlatformException raised for missing, empty, error and null
 * replies, and that malformed replies fail with CodecException.
 */
#include <QTest>
#include <memory>
#include <optional>

#include "analytics/idfa/native_idfa_api.h"
#include "analytics/idfa/native_idfa_api_codec.h"
#include "analytics/support/run_task.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/channels/platform_exception.h"
#include "runner/test_registry.h"

namespace tst_native_idfa_api {

using namespace kestrix::analytics;
using namespace kestrix::analytics::test;
using kestrix::platform::CodecException;
using kestrix::platform::CustomEncodableValue;
using kestrix::platform::EncodableList;
using kestrix::platform::EncodableValue;
using kestrix::platform::LocalMessengerPair;
using kestrix::platform::PlatformException;

namespace {

// The channel name is taken from the API, so the scripted host registers on the same channel the
// client sends on.
const QString kChannel = QString::fromLatin1(NativeIdfaApi::kChannelName);

// A string value: 0x07, its length (below 254) and its UTF-8 bytes, in hex.
QByteArray text(const QByteArray& value) {
  // The length is written as a single byte. For example, text("ID") gives "07024944".
  return "07" + QByteArray(1, char(value.size())).toHex() + value.toHex();
}
// An int32 value in hex.
QByteArray int32(quint8 value) { return "03" + QByteArray(1, char(value)).toHex() + "000000"; }
// A one-element reply list holding a record of type 128 with three values.
QByteArray recordReply(const QByteArray& a, const QByteArray& b, const QByteArray& c) {
  // The three arguments fill the record's values in the order that NativeIdfaData's initialiser
  // uses in the rows below.
  return "0c01" + QByteArray("80") + "0c03" + a + b + c;
}

// The native side of the channel, answering every request with fixed bytes (or with
// nothing) and keeping the requests it got.
struct ScriptedHost {
  LocalMessengerPair pair;
  QList<QByteArray> requests;

  // With no reply hex the handler answers with nullopt, which the client reports as a channel
  // error. replyHex is captured by value, so the handler keeps its own copy.
  explicit ScriptedHost(std::optional<QByteArray> replyHex) {
    pair.hostSide().setMessageHandler(
        kChannel,
        [this, replyHex](const QByteArray& message, kestrix::platform::BinaryReply reply) {
          // Each request is kept so the tests can check what the client sent.
          requests.append(message);
          if (replyHex) {
            reply(QByteArray::fromHex(*replyHex));
          } else {
            reply(std::nullopt);
          }
        });
  }
};

}  // namespace

class TstNativeIdfaApi : public QObject {
  Q_OBJECT

 private slots:
  // Status travels as an index. The rows pair 0 with authorized, 1 with denied, 3 with restricted
  // and 4 with unknown, and 4 is the highest index accepted. An absent flag or identifier decodes
  // to nullopt.
  void decodesTheRecord_data() {
    QTest::addColumn<QByteArray>("replyHex");
    QTest::addColumn<NativeIdfaData>("expected");

    QTest::newRow("tracking authorised")
        << recordReply("01", text("ID"), int32(0))
        << NativeIdfaData{true, QStringLiteral("ID"), TrackingStatus::authorized};
    QTest::newRow("no ad-tracking value")
        << recordReply("00", text("F0E1D2C3-0000-4000-8000-000000000001"), int32(1))
        << NativeIdfaData{std::nullopt, QStringLiteral("F0E1D2C3-0000-4000-8000-000000000001"),
                          TrackingStatus::denied};
    QTest::newRow("restricted, no identifier")
        << recordReply("02", "00", int32(3))
        << NativeIdfaData{false, std::nullopt, TrackingStatus::restricted};
    QTest::newRow("all absent") << recordReply("00", "00", "00") << NativeIdfaData{};
    QTest::newRow("highest status") << recordReply("02", "00", int32(4))
                                    << NativeIdfaData{false, std::nullopt, TrackingStatus::unknown};
  }
  void decodesTheRecord() {
    QFETCH(QByteArray, replyHex);
    QFETCH(NativeIdfaData, expected);

    ScriptedHost host(replyHex);
    const NativeIdfaApi api(host.pair.appSide());
    const auto outcome = runTask(api.getTrackingAuthorizationStatus());
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.error);
    QCOMPARE(*outcome.value, expected);
    // The request carries no arguments: an empty message.
    QCOMPARE(host.requests, QList<QByteArray>{QByteArray()});
    // Written back, the record gives the same bytes.
    const EncodableValue reply(EncodableList{EncodableValue(CustomEncodableValue(expected))});
    QCOMPARE(NativeIdfaApiCodec::sharedInstance().encodeMessage(reply).toHex(), replyHex);
  }

  void raisesPlatformErrors_data() {
    QTest::addColumn<std::optional<QByteArray>>("replyHex");
    QTest::addColumn<QString>("code");
    QTest::addColumn<std::optional<QString>>("message");
    QTest::addColumn<EncodableValue>("details");

    // A missing reply and an empty reply both give the same channel-error code and message, with
    // null details.
    QTest::newRow("no reply") << std::optional<QByteArray>() << QStringLiteral("channel-error")
                              << std::optional(
                                     QStringLiteral("Unable to establish connection on channel."))
                              << EncodableValue();
    QTest::newRow("empty reply") << std::optional<QByteArray>(QByteArray()) << QStringLiteral("channel-error")
                                 << std::optional(QStringLiteral("Unable to establish connection on channel."))
                                 << EncodableValue();
    // A three-element list is read as an error reply: code, message and details.
    QTest::newRow("error reply") << std::optional<QByteArray>("0c03" + text("E_TRACKING") +
                                                              text("Tracking is off") +
                                                              text("more"))
                                 << QStringLiteral("E_TRACKING")
                                 << std::optional(QStringLiteral("Tracking is off"))
                                 << EncodableValue("more");
    // Null message and details come out as an empty optional and a default EncodableValue.
    QTest::newRow("error reply without message and details")
        << std::optional<QByteArray>("0c03" + text("E_TRACKING") + "0000")
        << QStringLiteral("E_TRACKING") << std::optional<QString>() << EncodableValue();
    // A reply list holding null where the record belongs gives null-error, because the return
    // value must not be null.
    QTest::newRow("null record")
        << std::optional<QByteArray>("0c0100") << QStringLiteral("null-error")
        << std::optional(
               QStringLiteral("Host platform returned null value for non-null return value."))
        << EncodableValue();
  }
  void raisesPlatformErrors() {
    QFETCH(std::optional<QByteArray>, replyHex);
    QFETCH(QString, code);
    QFETCH(std::optional<QString>, message);
    QFETCH(EncodableValue, details);

    ScriptedHost host(replyHex);
    const NativeIdfaApi api(host.pair.appSide());
    const auto outcome = runTask(api.getTrackingAuthorizationStatus());
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.value);
    // Rethrowing the stored exception lets the catch clauses check its type. Anything other than a
    // PlatformException fails the row.
    try {
      std::rethrow_exception(outcome.error);
    } catch (const PlatformException& error) {
      QCOMPARE(error.code(), code);
      QCOMPARE(error.message(), message);
      QCOMPARE(error.details(), details);
    } catch (...) {
      QFAIL("not a platform error");
    }
  }

  // Covers a status index out of range, a wrong value type in a field, a record of the wrong
  // shape, a plain list in place of the record, an empty reply list and a reply that is not a
  // list.
  void rejectsMalformedReplies_data() {
    QTest::addColumn<QByteArray>("replyHex");

    QTest::newRow("status index 5") << recordReply("01", text("ID"), int32(5));
    QTest::newRow("status index -1") << recordReply("01", text("ID"), "03ffffffff");
    QTest::newRow("ad-tracking value is a text") << recordReply(text("yes"), "00", int32(0));
    QTest::newRow("identifier is a number") << recordReply("01", int32(7), int32(0));
    // [record 128 of [true, null]]
    QTest::newRow("record of two values") << QByteArray("0c01800c020100");
    // [record 128 of true]
    QTest::newRow("record is not a list") << QByteArray("0c018001");
    // [[true, null, null]]
    QTest::newRow("plain list instead of the record") << QByteArray("0c010c03010000");
    QTest::newRow("empty list") << QByteArray("0c00");
    QTest::newRow("not a list") << QByteArray("01");
  }
  void rejectsMalformedReplies() {
    QFETCH(QByteArray, replyHex);

    ScriptedHost host(replyHex);
    const NativeIdfaApi api(host.pair.appSide());
    const auto outcome = runTask(api.getTrackingAuthorizationStatus());
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.value);
    // Every malformed reply must surface as a CodecException, not as a platform error or any other
    // exception.
    try {
      std::rethrow_exception(outcome.error);
    } catch (const CodecException&) {
    } catch (...) {
      QFAIL("not a decoding failure");
    }
  }
};

KESTRIX_CORE_TEST(TstNativeIdfaApi)

}  // namespace tst_native_idfa_api

#include "tst_native_idfa_api.moc"
