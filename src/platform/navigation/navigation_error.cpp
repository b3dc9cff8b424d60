/*
 * Stores the message as std::string so that what() returns it.
 */
#include "platform/navigation/navigation_error.h"

namespace kestrix::platform {

NavigationError::NavigationError(const QString& message) : std::runtime_error(message.toStdString()) {}

}  // namespace kestrix::platform
