#include "platform/permissions/simulated_permissions.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/permissions/channel_permission_service.h"

namespace kestrix::platform {

SimulatedPermissions::SimulatedPermissions(BinaryMessenger& hostMessenger,
                                           const QString& applicationIdentifier,
                                           PermissionsDeviceProfile profile)
    : channel_(hostMessenger, ChannelPermissionService::channelName(applicationIdentifier)),
      profile_(std::move(profile)) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedPermissions::~SimulatedPermissions() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedPermissions::answer(const MethodCall& call) {
  if (call.method != QLatin1String("request")) throw MissingPluginException(call.method, channel_.name());
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue permission = arguments ? arguments->value("permission") : EncodableValue();
  if (!permission.holds<QString>()) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No permission named"));
  }
  prompted_.insert(permission.get<QString>());
  return permissionStatusName(profile_.answerFor(permission.get<QString>()));
}

}  // namespace kestrix::platform
