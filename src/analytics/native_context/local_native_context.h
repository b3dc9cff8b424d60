#pragma once

#include "analytics/native_context/native_context.h"

namespace kestrix::analytics {

// A minimal context built without the host: the application's name and version, the
// operating system, locale and time zone of this machine; device fields that would identify
// the device (name, id) are left out, the screen is 0 by 0 and the network unknown (false).
NativeContext localNativeContext();

}  // namespace kestrix::analytics
