#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::platform {

// A secure-store operation that failed; an absent key is not a failure.
class SecureStoreException : public std::runtime_error {
 public:
  explicit SecureStoreException(const QString& message)
      : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::platform
