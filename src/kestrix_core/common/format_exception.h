#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::core {

// Text that does not have the expected format (malformed JSON, a date that does not match
// its pattern).
class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const QString& message)
      : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::core
