#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::platform {

// The host's runtime permissions over the method channel
// "<application identifier>/permissions": the App calls "status" and "request" with
// {"permission": permissionName()}, each answered by a status name, and "openAppSettings"
// (no arguments), answered by a boolean. The messenger must outlive this object.
class ChannelPermissionService final : public PermissionService {
 public:
  ChannelPermissionService(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Each call throws MissingPluginException when the host has no permissions service,
  // PlatformException when it refuses, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<PermissionStatus> status(Permission permission) override;
  QCoro::Task<PermissionStatus> request(Permission permission) override;
  QCoro::Task<bool> openAppSettings() override;

 private:
  QCoro::Task<PermissionStatus> askStatus(QString method, Permission permission);

  MethodChannel channel_;
};

}  // namespace kestrix::platform
