#pragma once

#include <QSize>

#include "analytics/native_context/native_context.h"
#include "platform/connectivity/connection_kind.h"
#include "platform/device/device_profile.h"

namespace kestrix::host {

// The context the simulated phone reports for analytics: the App and the device as the
// device profile describes them, the window as the screen, the network as the phone's
// connection, and this machine's locale and time zone. The device identifier is given only
// when the App asks to collect it.
analytics::NativeContext nativeContextFor(const platform::DeviceProfile& profile, QSize screen,
                                          double devicePixelRatio, platform::ConnectionKind connection,
                                          bool collectDeviceId);

}  // namespace kestrix::host
