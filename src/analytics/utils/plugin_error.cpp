/*
 * Builds the exception text from the message, ": " and the cause's description, and keeps the
 * message and the cause for callers.
 */
#include "analytics/utils/plugin_error.h"

#include "platform/async/detach.h"

namespace kestrix::analytics {

PluginError::PluginError(const QString& message, std::exception_ptr cause)
    : std::runtime_error((message + QStringLiteral(": ") + describeException(cause)).toStdString()),
      message_(message),
      cause_(std::move(cause)) {}

}  // namespace kestrix::analytics
