#pragma once

#include <QLoggingCategory>

namespace kestrix::platform {

// Log category of the channel layer ("kestrix.platform.channels").
Q_DECLARE_LOGGING_CATEGORY(lcChannels)

}  // namespace kestrix::platform
