/*
 * Installs a handler on the host end of the device-lock channel that dispatches each call by
 * method name to the two callbacks. The destructor removes that handler.
 */
#include "platform/device_lock/simulated_device_lock.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/device_lock/channel_device_lock.h"

namespace kestrix::platform {

SimulatedDeviceLock::SimulatedDeviceLock(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                         std::function<bool()> isLocked, std::function<void()> sendToBackground)
    : channel_(hostMessenger, ChannelDeviceLock::channelName(applicationIdentifier)),
      isLocked_(std::move(isLocked)),
      sendToBackground_(std::move(sendToBackground)) {
  // The handler captures this, so it must not outlive the object.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

// The destructor body runs before the members are destroyed, so no call reaches the callbacks once
// they are gone.
SimulatedDeviceLock::~SimulatedDeviceLock() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedDeviceLock::answer(const MethodCall& call) {
  // The callback's bool becomes the answer; an exception from either callback propagates out of
  // the handler.
  if (call.method == QLatin1String("isLocked")) return isLocked_();
  if (call.method == QLatin1String("sendToBackground")) {
    sendToBackground_();
    // An empty EncodableValue is the null answer ChannelDeviceLock expects for this method.
    return {};
  }
  // Any other method throws MissingPluginException naming the method and the channel, so the
  // caller sees it as it sees a missing service.
  throw MissingPluginException(call.method, channel_.name());
}

}  // namespace kestrix::platform
