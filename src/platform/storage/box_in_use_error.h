#pragma once

#include "platform/storage/storage_error.h"

namespace kestrix::platform {

// A box file held by another process (its lock is taken): the box is in use, not damaged,
// and must be left as it is.
class BoxInUseError : public StorageError {
 public:
  explicit BoxInUseError(const QString& message);
};

}  // namespace kestrix::platform
