/*
 * Frames method calls and reply envelopes in the standard format, using the message codec for
 * every value. A call is two values in a row. A reply is a kind byte followed by either the result
 * or the error fields. Decoding reads the values first, then checks their types, and rejects
 * trailing bytes. An error envelope never returns a value; it is thrown as a PlatformException.
 */
#include "platform/channels/standard_method_codec.h"

#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_codec_reader.h"
#include "platform/channels/standard_codec_writer.h"

namespace kestrix::platform {
namespace {

// This kind byte comes before any value and is not a type byte.
constexpr quint8 kSuccess = 0;
constexpr quint8 kError = 1;

std::optional<QString> optionalString(const EncodableValue& value) {
  if (const auto* text = value.getIf<QString>()) return *text;
  return std::nullopt;
}

}  // namespace

StandardMethodCodec::StandardMethodCodec() = default;

StandardMethodCodec::StandardMethodCodec(StandardMessageCodec messageCodec)
    : messageCodec_(std::move(messageCodec)) {}

QByteArray StandardMethodCodec::encodeMethodCall(const MethodCall& call) const {
  StandardCodecWriter writer(messageCodec_);
  writer.writeValue(call.method);
  writer.writeValue(call.arguments);
  return writer.takeBytes();
}

MethodCall StandardMethodCodec::decodeMethodCall(QByteArrayView message) const {
  StandardCodecReader reader(messageCodec_, message);
  // Unlike decodeMessage, an empty call is rejected rather than read as null, because a method
  // name is required.
  if (reader.atEnd()) reader.fail(QStringLiteral("empty method call"));
  EncodableValue method = reader.readValue();
  if (!method.holds<QString>()) {
    reader.fail(QStringLiteral("method name is a %1, not a string").arg(method.typeName()));
  }
  EncodableValue arguments = reader.readValue();
  if (!reader.atEnd()) reader.fail(QStringLiteral("%1 trailing bytes").arg(reader.remaining()));
  return MethodCall{method.get<QString>(), std::move(arguments)};
}

QByteArray StandardMethodCodec::encodeSuccessEnvelope(const EncodableValue& result) const {
  StandardCodecWriter writer(messageCodec_);
  writer.writeByte(kSuccess);
  writer.writeValue(result);
  return writer.takeBytes();
}

QByteArray StandardMethodCodec::encodeErrorEnvelope(const QString& code,
                                                    const std::optional<QString>& message,
                                                    const EncodableValue& details) const {
  StandardCodecWriter writer(messageCodec_);
  writer.writeByte(kError);
  writer.writeValue(code);
  // An absent message is written as null, the one form decodeEnvelope accepts besides a string.
  writer.writeValue(message ? EncodableValue(*message) : EncodableValue());
  writer.writeValue(details);
  return writer.takeBytes();
}

QByteArray StandardMethodCodec::encodeErrorEnvelope(const PlatformException& error) const {
  // Only the code, message and details are written. encodeErrorEnvelope writes no stack trace.
  return encodeErrorEnvelope(error.code(), error.message(), error.details());
}

EncodableValue StandardMethodCodec::decodeEnvelope(QByteArrayView envelope) const {
  StandardCodecReader reader(messageCodec_, envelope);
  if (reader.atEnd()) reader.fail(QStringLiteral("expected an envelope, got nothing"));
  const quint8 kind = reader.readByte();
  if (kind == kSuccess) {
    EncodableValue result = reader.readValue();
    if (!reader.atEnd()) reader.fail(QStringLiteral("%1 trailing bytes").arg(reader.remaining()));
    return result;
  }
  if (kind != kError) reader.fail(QStringLiteral("envelope kind %1").arg(kind));
  // The three fields are read before their types are checked, so a truncated envelope fails in the
  // reads.
  const EncodableValue code = reader.readValue();
  const EncodableValue message = reader.readValue();
  EncodableValue details = reader.readValue();
  EncodableValue stacktrace;
  // A stack trace is read only when bytes remain after the details. An envelope that ends after
  // the details is valid and leaves it null.
  if (!reader.atEnd()) stacktrace = reader.readValue();
  if (!code.holds<QString>()) reader.fail(QStringLiteral("error code is not a string"));
  if (!message.isNull() && !message.holds<QString>()) {
    reader.fail(QStringLiteral("error message is neither a string nor null"));
  }
  if (!stacktrace.isNull() && !stacktrace.holds<QString>()) {
    reader.fail(QStringLiteral("error stack trace is not a string"));
  }
  if (!reader.atEnd()) reader.fail(QStringLiteral("%1 trailing bytes").arg(reader.remaining()));
  // optionalString turns a null message or stack trace into nullopt.
  throw PlatformException(code.get<QString>(), optionalString(message), std::move(details),
                          optionalString(stacktrace));
}

}  // namespace kestrix::platform
