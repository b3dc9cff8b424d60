/*
 * Forwards permission queries to the host over one method channel and turns the answers into typed
 * results. status() and request() share askStatus(), which sends the method name with a map
 * holding the permission's channel name and parses the text reply as a PermissionStatus.
 * openAppSettings() sends no arguments and expects a boolean. An answer of any other kind becomes
 * std::invalid_argument.
 */
#include "platform/permissions/channel_permission_service.h"

#include <stdexcept>

namespace kestrix::platform {

ChannelPermissionService::ChannelPermissionService(BinaryMessenger& messenger,
                                                   const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelPermissionService::channelName(const QString& applicationIdentifier) {
  // For the identifier "app" the channel is "app/permissions". SimulatedPermissions builds its
  // name with this same function, so both ends meet on one channel.
  return applicationIdentifier + QStringLiteral("/permissions");
}

QCoro::Task<PermissionStatus> ChannelPermissionService::status(Permission permission) {
  return askStatus(QStringLiteral("status"), permission);
}

QCoro::Task<PermissionStatus> ChannelPermissionService::request(Permission permission) {
  return askStatus(QStringLiteral("request"), permission);
}

QCoro::Task<bool> ChannelPermissionService::openAppSettings() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("openAppSettings"));
  if (!answer.holds<bool>()) throw std::invalid_argument("The host answered openAppSettings with no boolean");
  co_return answer.get<bool>();
}

QCoro::Task<PermissionStatus> ChannelPermissionService::askStatus(QString method, Permission permission) {
  EncodableMap arguments;
  arguments.insert("permission", permissionName(permission));
  const EncodableValue answer = co_await channel_.invokeMethod(std::move(method), arguments);
  const auto* name = answer.getIf<QString>();
  // An answer that is not text and text that names no status both become nullopt, so the one check
  // below covers both.
  const auto status = name ? parsePermissionStatus(*name) : std::nullopt;
  if (!status) throw std::invalid_argument("The host answered no permission status");
  co_return *status;
}

}  // namespace kestrix::platform
