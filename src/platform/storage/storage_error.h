#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::platform {

// Every failure of the record store: unreadable data, a box that cannot be opened, a
// rejected name or adapter, a failed write. The message never holds an encryption key.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const QString& message);
};

}  // namespace kestrix::platform
