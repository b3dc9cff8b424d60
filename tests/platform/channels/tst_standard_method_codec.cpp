/*
 * Checks StandardMethodCodec, which frames method calls and replies on top of the standard message
 * codec. A method call is the name as a string value, followed by one arguments value. A reply
 * envelope starts with 0 and the result, or with 1 followed by code, message and details, then an
 * optional stack trace. decodeEnvelope returns the result or throws the error as a
 * PlatformException, and throws a CodecException when the framing is wrong. The last test fixes
 * the what() texts of both exception types.
 */
#include <QTest>

#include "channel_test_support.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_method_codec.h"
#include "runner/test_registry.h"

namespace tst_standard_method_codec {

using namespace kestrix::platform;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

}  // namespace

class TestStandardMethodCodec : public QObject {
  Q_OBJECT

 private slots:
  void encodesMethodCalls();
  void encodesEnvelopes();
  void decodesErrorEnvelopes_data();
  void decodesErrorEnvelopes();
  void rejectsMalformedEnvelopes_data();
  void rejectsMalformedEnvelopes();
  void rejectsMalformedMethodCalls_data();
  void rejectsMalformedMethodCalls();
  void exceptionTexts();
};

void TestStandardMethodCodec::encodesMethodCalls() {
  const StandardMethodCodec codec;
  const MethodCall noArguments{"initialLink", {}};
  // The name's size byte counts its 11 bytes, and a null value follows as the arguments.
  const QByteArray bytes = hex("07 0b 696e697469616c4c696e6b 00");
  QCOMPARE(codec.encodeMethodCall(noArguments).toHex(' '), bytes.toHex(' '));
  QCOMPARE(codec.decodeMethodCall(bytes), noArguments);

  const MethodCall withArguments{"listen", EncodableMap{{"url", "a://b"}}};
  QCOMPARE(codec.decodeMethodCall(codec.encodeMethodCall(withArguments)), withArguments);
}

void TestStandardMethodCodec::encodesEnvelopes() {
  const StandardMethodCodec codec;
  QCOMPARE(codec.encodeSuccessEnvelope("link").toHex(' '), hex("00 07 04 6c696e6b").toHex(' '));
  QCOMPARE(codec.decodeEnvelope(hex("00 07 04 6c696e6b")), EncodableValue("link"));
  // An empty result still gets a value, the null type byte, after the kind byte.
  QCOMPARE(codec.encodeSuccessEnvelope({}).toHex(' '), hex("00 00").toHex(' '));
  // Code "e", then null message and null details.
  QCOMPARE(codec.encodeErrorEnvelope("e", std::nullopt).toHex(' '),
           hex("01 07 01 65 00 00").toHex(' '));
  // The details' double aligns from the start of the envelope.
  QCOMPARE(codec.encodeErrorEnvelope(PlatformException("e", std::nullopt, 1.0)).toHex(' '),
           hex("01 07 01 65 00 06 0000 000000000000f03f").toHex(' '));
}

void TestStandardMethodCodec::decodesErrorEnvelopes_data() {
  QTest::addColumn<QByteArray>("envelope");
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("message");  // null QString: no message
  QTest::addColumn<EncodableValue>("details");
  QTest::addColumn<QString>("stacktrace");

  QTest::newRow("code only") << hex("01 07 01 65 00 00") << "e" << QString() << EncodableValue()
                             << QString();
  QTest::newRow("message and details")
      << hex("01 07 01 65 07 01 6d 0d 01 07 01 6b 01") << "e"
      << "m" << EncodableValue(EncodableMap{{"k", true}}) << QString();
  // The stack trace is an optional fifth field after details.
  QTest::newRow("with a stack trace") << hex("01 07 01 65 00 00 07 05 7472616365") << "e"
                                      << QString() << EncodableValue() << "trace";
  // An explicit null stack trace reads back as none, the same as an absent one.
  QTest::newRow("null stack trace")
      << hex("01 07 01 65 00 00 00") << "e" << QString() << EncodableValue() << QString();
}

void TestStandardMethodCodec::decodesErrorEnvelopes() {
  QFETCH(QByteArray, envelope);
  QFETCH(QString, code);
  QFETCH(QString, message);
  QFETCH(EncodableValue, details);
  QFETCH(QString, stacktrace);
  try {
    StandardMethodCodec().decodeEnvelope(envelope);
    QFAIL("an error envelope decoded as a success");
  } catch (const PlatformException& e) {
    QCOMPARE(e.code(), code);
    // A null QString in the data row stands for no message and maps to nullopt.
    QCOMPARE(e.message(), message.isNull() ? std::nullopt : std::optional(message));
    QCOMPARE(e.details(), details);
    QCOMPARE(e.stacktrace(), stacktrace.isNull() ? std::nullopt : std::optional(stacktrace));
  }
}

void TestStandardMethodCodec::rejectsMalformedEnvelopes_data() {
  QTest::addColumn<QByteArray>("envelope");
  QTest::addColumn<QString>("problem");

  // Unlike the message codec, where empty input decodes to null, an empty envelope is an error.
  QTest::newRow("nothing") << QByteArray() << "expected an envelope, got nothing";
  QTest::newRow("unknown kind") << hex("02 00") << "envelope kind 2";
  // A success envelope must carry a value, even if that value is null.
  QTest::newRow("success without a value") << hex("00") << "1 bytes needed, 0 left";
  QTest::newRow("success with trailing bytes") << hex("00 00 00") << "1 trailing bytes";
  QTest::newRow("error code not a string") << hex("01 03 01000000 00 00") << "code is not a string";
  // The message must be a string or null, and a bool is rejected.
  QTest::newRow("error message not a string")
      << hex("01 07 01 65 01 00") << "neither a string nor null";
  // Details are required, even when they are null.
  QTest::newRow("error without details") << hex("01 07 01 65 00") << "1 bytes needed, 0 left";
  QTest::newRow("stack trace not a string")
      << hex("01 07 01 65 00 00 01") << "stack trace is not a string";
  QTest::newRow("bytes after the stack trace")
      << hex("01 07 01 65 00 00 00 00") << "1 trailing bytes";
}

void TestStandardMethodCodec::rejectsMalformedEnvelopes() {
  QFETCH(QByteArray, envelope);
  QFETCH(QString, problem);
  try {
    StandardMethodCodec().decodeEnvelope(envelope);
    QFAIL("decoded a malformed envelope");
  } catch (const CodecException& e) {
    QVERIFY2(QString::fromUtf8(e.what()).contains(problem), e.what());
  }
}

void TestStandardMethodCodec::rejectsMalformedMethodCalls_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QString>("problem");

  QTest::newRow("nothing") << QByteArray() << "empty method call";
  // The name must be a string value, and the error names the type actually found.
  QTest::newRow("name not a string") << hex("03 01000000 00") << "method name is a int32";
  QTest::newRow("no arguments value") << hex("07 01 61") << "1 bytes needed, 0 left";
  QTest::newRow("trailing bytes") << hex("07 01 61 00 00") << "1 trailing bytes";
}

void TestStandardMethodCodec::rejectsMalformedMethodCalls() {
  QFETCH(QByteArray, message);
  QFETCH(QString, problem);
  try {
    StandardMethodCodec().decodeMethodCall(message);
    QFAIL("decoded a malformed method call");
  } catch (const CodecException& e) {
    QVERIFY2(QString::fromUtf8(e.what()).contains(problem), e.what());
  }
}

void TestStandardMethodCodec::exceptionTexts() {
  // Details stay out of the text form: they may carry anything.
  QCOMPARE(PlatformException("unsupported", "No handler", "secret-details").what(),
           "PlatformException(unsupported, No handler)");
  // A missing message prints as "null".
  QCOMPARE(PlatformException("rules_load_failed").what(),
           "PlatformException(rules_load_failed, null)");
  QCOMPARE(MissingPluginException("initialLink", "app/channel").what(),
           "No implementation found for method initialLink on channel app/channel");
}

KESTRIX_CORE_TEST(TestStandardMethodCodec)

}  // namespace tst_standard_method_codec

#include "tst_standard_method_codec.moc"
