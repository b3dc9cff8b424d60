#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::analytics {

// The stored value could not be read (the file would not open or read), as opposed to a
// value that was read and is not valid: what is stored may well be good.
class StoreReadError : public std::runtime_error {
 public:
  explicit StoreReadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::analytics
