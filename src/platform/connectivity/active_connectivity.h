#pragma once

#include "platform/connectivity/connectivity.h"

namespace kestrix::platform {

// The process-wide connectivity service. The host installs the one of its simulated phone
// (it keeps ownership); otherwise the first call creates a NetworkInformationConnectivity
// owned by the application object. Needs a QCoreApplication.
void installConnectivity(Connectivity* connectivity);
Connectivity& connectivity();

}  // namespace kestrix::platform
