#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::platform {

// Raised for bytes that are not a well-formed message (decoding) and for values that a codec
// cannot write (encoding). Its text names the fault and, when decoding, the byte offset.
class CodecException : public std::runtime_error {
 public:
  explicit CodecException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::platform
