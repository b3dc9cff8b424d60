/*
 * Gives the error its single fixed message through StorageError.
 */
#include "platform/storage/not_enough_bytes_error.h"

namespace kestrix::platform {

NotEnoughBytesError::NotEnoughBytesError()
    : StorageError(QStringLiteral("Not enough bytes available.")) {}

}  // namespace kestrix::platform
