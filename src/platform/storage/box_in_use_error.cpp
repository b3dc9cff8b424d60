/*
 * Builds the in-use error, passing its message unchanged to StorageError.
 */
#include "platform/storage/box_in_use_error.h"

namespace kestrix::platform {

BoxInUseError::BoxInUseError(const QString& message) : StorageError(message) {}

}  // namespace kestrix::platform
