/*
 * Keeps the process-wide remote-configuration client in one function-local static. Installing
 * again replaces it, and callers get a shared copy that keeps an earlier client alive.
 */
#include "platform/remote_config/active_remote_config_client.h"

namespace kestrix::platform {
namespace {

std::shared_ptr<RemoteConfigClient>& slot() {
  static std::shared_ptr<RemoteConfigClient> client;
  return client;
}

}  // namespace

void installRemoteConfigClient(std::shared_ptr<RemoteConfigClient> client) {
  slot() = std::move(client);
}

std::shared_ptr<RemoteConfigClient> activeRemoteConfigClient() { return slot(); }

}  // namespace kestrix::platform
