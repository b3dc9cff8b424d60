#pragma once

#include <memory>

#include "platform/remote_config/remote_config_client.h"

namespace kestrix::platform {

// The process-wide remote-configuration client, installed when the app starts its
// services; null until then.
void installRemoteConfigClient(std::shared_ptr<RemoteConfigClient> client);
std::shared_ptr<RemoteConfigClient> activeRemoteConfigClient();

}  // namespace kestrix::platform
