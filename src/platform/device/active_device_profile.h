#pragma once

#include "platform/device/device_profile.h"

namespace kestrix::platform {

// The process-wide device profile. Unless one was installed, the first call reads the file
// named by the setting "device.profileFile" (the defaults of DeviceProfile when the setting
// is empty) and keeps it; a file that cannot be read throws as DeviceProfile::load() and
// is read again on the next call.
void installDeviceProfile(DeviceProfile profile);
const DeviceProfile& activeDeviceProfile();

}  // namespace kestrix::platform
