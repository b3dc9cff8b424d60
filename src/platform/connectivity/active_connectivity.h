#pragma once

#include "platform/connectivity/connectivity.h"

namespace kestrix::platform {

// The process-wide connectivity service. The App installs its client of the host's service
// (bootstrap; the installer keeps ownership); where nothing is installed the first call
// creates a NetworkInformationConnectivity owned by the application object. Needs a
// QCoreApplication.
void installConnectivity(Connectivity* connectivity);
Connectivity& connectivity();

}  // namespace kestrix::platform
