#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::platform {

// The host's runtime permissions over the method channel
// "<application identifier>/permissions": the App calls "request" with
// {"permission": permissionName()} and the host answers a status name. The messenger must
// outlive this object.
class ChannelPermissionService final : public PermissionService {
 public:
  ChannelPermissionService(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throws MissingPluginException when the host has no permissions service,
  // PlatformException when it refuses, std::invalid_argument for an unknown answer.
  QCoro::Task<PermissionStatus> request(Permission permission) override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
