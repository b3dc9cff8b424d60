#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::core {

// A value of another type than the one expected (a JSON object where a list belongs, a
// stored field of the wrong kind).
class TypeException : public std::runtime_error {
 public:
  explicit TypeException(const QString& message)
      : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::core
