/*
 * Answers the App's system-volume calls on the host side of a simulated phone. The constructor
 * registers answer() as the channel's handler, and the destructor clears it again because the
 * handler captures `this`. answer() and setLevel() share level_, so a change from either side
 * shows in the next "getVolume". Arguments are read through the argument helper, which turns a
 * missing or mistyped value into a "bad-arguments" PlatformException.
 */
#include "platform/system_volume/simulated_system_volume.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/system_volume/channel_system_volume.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {
namespace {

// The call's argument `key`; refuses a call without a value of type T there.
template <typename T>
T argument(const MethodCall& call, const char* key) {
  // A call with no argument map is treated like a map without the key, so both give the same
  // error.
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue value = arguments ? arguments->value(key) : EncodableValue();
  if (!value.holds<T>()) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No %1 given").arg(QLatin1String(key)));
  }
  return value.get<T>();
}

}  // namespace

SimulatedSystemVolume::SimulatedSystemVolume(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                             SystemVolumeDeviceProfile profile)
    : channel_(hostMessenger, ChannelSystemVolume::channelName(applicationIdentifier)), level_(profile.level) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> { co_return answer(call); });
}

SimulatedSystemVolume::~SimulatedSystemVolume() { channel_.setMethodCallHandler({}); }

void SimulatedSystemVolume::setLevel(double level) {
  checkVolumeLevel(level);
  level_ = level;
}

EncodableValue SimulatedSystemVolume::answer(const MethodCall& call) {
  if (call.method == QLatin1String("getVolume")) return level_;
  if (call.method == QLatin1String("setIndicatorShown")) {
    indicatorShown_ = argument<bool>(call, "shown");
    return {};
  }
  // Any method other than the three known ones gives MissingPluginException, as if the host had no
  // such service.
  if (call.method != QLatin1String("setVolume")) throw MissingPluginException(call.method, channel_.name());
  const double level = argument<double>(call, "volume");
  // Checked here rather than with checkVolumeLevel so the App receives a "bad-arguments" platform
  // error; for 1.5 or NaN, level_ stays unchanged.
  if (!isVolumeLevel(level)) {
    throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("A volume level lies between 0 and 1"));
  }
  level_ = level;
  return {};
}

}  // namespace kestrix::platform
