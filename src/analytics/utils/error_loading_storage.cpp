/*
 * Builds the message from the cause's description and keeps the cause itself for callers that need
 * it.
 */
#include "analytics/utils/error_loading_storage.h"

#include "platform/async/detach.h"

namespace kestrix::analytics {

ErrorLoadingStorage::ErrorLoadingStorage(std::exception_ptr cause)
    : std::runtime_error(
          (QStringLiteral("Error loading storage: ") + describeException(cause)).toStdString()),
      cause_(std::move(cause)) {}

}  // namespace kestrix::analytics
