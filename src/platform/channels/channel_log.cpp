/*
 * Defines the channel layer's logging category declared in its header.
 */
#include "platform/channels/channel_log.h"

namespace kestrix::platform {

Q_LOGGING_CATEGORY(lcChannels, "kestrix.platform.channels")

}  // namespace kestrix::platform
