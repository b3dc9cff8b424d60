#pragma once

#include "platform/storage/storage_error.h"

namespace kestrix::platform {

// Raised by BinaryReader when a value runs past the end of its data. Its message is always
// "Not enough bytes available.".
class NotEnoughBytesError : public StorageError {
 public:
  NotEnoughBytesError();
};

}  // namespace kestrix::platform
