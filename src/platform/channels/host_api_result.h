#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// The value of a host API's reply: a list of one value, or the error reply [code, message,
// details]. No reply at all (or an empty one, which reads as null) is the PlatformException
// "channel-error"; an error reply is a PlatformException with its code, message and details;
// a null value in the list is "null-error". A reply of any other shape is a CodecException
// that names `what` ("the native context").
EncodableValue hostApiResult(const std::optional<EncodableValue>& reply, const QString& what);

}  // namespace kestrix::platform
