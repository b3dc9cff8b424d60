/*
 * Converts the Qt message to a std::string so that what() returns it.
 */
#include "platform/storage/storage_error.h"

namespace kestrix::platform {

StorageError::StorageError(const QString& message) : std::runtime_error(message.toStdString()) {}

}  // namespace kestrix::platform
