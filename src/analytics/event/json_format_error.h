#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::analytics {

// A JSON value does not have the form a record expects (a required key missing or null, a
// value of the wrong type). The text names the key and the expected type, never the value.
class JsonFormatError : public std::runtime_error {
 public:
  explicit JsonFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::analytics
