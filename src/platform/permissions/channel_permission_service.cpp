#include "platform/permissions/channel_permission_service.h"

#include <stdexcept>

namespace kestrix::platform {

ChannelPermissionService::ChannelPermissionService(BinaryMessenger& messenger,
                                                   const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelPermissionService::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/permissions");
}

QCoro::Task<PermissionStatus> ChannelPermissionService::request(Permission permission) {
  EncodableMap arguments;
  arguments.insert("permission", permissionName(permission));
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("request"), arguments);
  const auto* name = answer.getIf<QString>();
  const auto status = name ? parsePermissionStatus(*name) : std::nullopt;
  if (!status) throw std::invalid_argument("The host answered no permission status");
  co_return *status;
}

}  // namespace kestrix::platform
