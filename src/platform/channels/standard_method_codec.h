#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/channels/method_call.h"
#include "platform/channels/standard_message_codec.h"

namespace kestrix::platform {

class PlatformException;

// The standard method codec over a standard message codec. A call is the method name (a
// string value) followed by the arguments value; a reply envelope is byte 0 and the result,
// or byte 1, the code (string), the message (string or null), the details and optionally a
// stack trace (string, only ever read). A cheap value type.
class StandardMethodCodec {
 public:
  StandardMethodCodec();
  explicit StandardMethodCodec(StandardMessageCodec messageCodec);

  QByteArray encodeMethodCall(const MethodCall& call) const;
  // Throws CodecException unless the bytes are a method name and one arguments value.
  MethodCall decodeMethodCall(QByteArrayView message) const;

  QByteArray encodeSuccessEnvelope(const EncodableValue& result) const;
  QByteArray encodeErrorEnvelope(const QString& code, const std::optional<QString>& message = {},
                                 const EncodableValue& details = {}) const;
  QByteArray encodeErrorEnvelope(const PlatformException& error) const;
  // The result of a success envelope. Throws PlatformException for an error envelope and
  // CodecException for anything malformed.
  EncodableValue decodeEnvelope(QByteArrayView envelope) const;

  const StandardMessageCodec& messageCodec() const { return messageCodec_; }

 private:
  StandardMessageCodec messageCodec_;
};

}  // namespace kestrix::platform
