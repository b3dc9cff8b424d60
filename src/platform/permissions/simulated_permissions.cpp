/*
 * Registers a handler on the host end of the permissions channel and answers each incoming call
 * from a DevicePermissions built from the profile. answer() dispatches on the method name. For
 * status and request, it finds the permission through permissionNamedIn() and replies with the
 * status's name. openAppSettings counts the opening and calls the callback. The destructor clears
 * the handler, so the channel no longer calls into a destroyed object.
 */
#include "platform/permissions/simulated_permissions.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/permissions/channel_permission_service.h"

namespace kestrix::platform {

SimulatedPermissions::SimulatedPermissions(BinaryMessenger& hostMessenger,
                                           const QString& applicationIdentifier,
                                           const PermissionsDeviceProfile& profile,
                                           std::function<void()> onSettingsOpened)
    : channel_(hostMessenger, ChannelPermissionService::channelName(applicationIdentifier)),
      permissions_(profile),
      onSettingsOpened_(std::move(onSettingsOpened)) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedPermissions::~SimulatedPermissions() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedPermissions::answer(const MethodCall& call) {
  if (call.method == QLatin1String("status")) return permissionStatusName(permissionNamedIn(call).status());
  if (call.method == QLatin1String("request")) return permissionStatusName(permissionNamedIn(call).request());
  if (call.method == QLatin1String("openAppSettings")) {
    ++settingsOpened_;
    if (onSettingsOpened_) onSettingsOpened_();
    return true;
  }
  // Any other method name is reported as a missing plugin, as a host without that method would
  // report it.
  throw MissingPluginException(call.method, channel_.name());
}

DevicePermission& SimulatedPermissions::permissionNamedIn(const MethodCall& call) {
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue name = arguments ? arguments->value("permission") : EncodableValue();
  // A missing argument map, a missing or non-text "permission" entry and an unknown name all end
  // in the same bad-arguments error.
  const auto permission = name.holds<QString>() ? parsePermission(name.get<QString>()) : std::nullopt;
  if (!permission) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No known permission named"));
  }
  return permissions_.at(*permission);
}

}  // namespace kestrix::platform
