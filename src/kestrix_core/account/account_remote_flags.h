#pragma once

namespace kestrix::core {

// The remote-configuration flags that the account backend client and the install
// attribution read, each false when the remote configuration does not have it.
struct AccountRemoteFlags {
  bool isNewBackend = false;               // "is_new_backend"
  bool canUseGMService = false;            // "can_use_gm_service"
  bool canUseIdentifyService = false;      // "can_use_identify_service"
  bool canResolveIdentifyService = false;  // "can_resolve_identify_service"
  bool canResolveGMService = false;        // "can_resolve_gm_service"

  // The flags of a remote configuration that offers them as getters of these names.
  template <typename RemoteConfig>
  static AccountRemoteFlags from(const RemoteConfig& config) {
    return {.isNewBackend = config.isNewBackend(),
            .canUseGMService = config.canUseGMService(),
            .canUseIdentifyService = config.canUseIdentifyService(),
            .canResolveIdentifyService = config.canResolveIdentifyService(),
            .canResolveGMService = config.canResolveGMService()};
  }

  bool operator==(const AccountRemoteFlags&) const = default;
};

}  // namespace kestrix::core
