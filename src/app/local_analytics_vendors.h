#pragma once

#include "analytics/wrapper/destination_services.h"
#include "platform/paths/app_paths.h"

namespace kestrix::app {

// The outside analytics services as this device has them: local stand-ins that write each
// call as a JSON line to a file of their own in the application-support directory. The
// attribution service answers from the device profile ("attributionConversionData"); its
// install-conversion data goes to install attribution. Throws as activeDeviceProfile()
// when the profile cannot be read, and std::invalid_argument for an unusable answer.
analytics::DestinationServices localAnalyticsVendors(const platform::AppPaths& paths);

}  // namespace kestrix::app
