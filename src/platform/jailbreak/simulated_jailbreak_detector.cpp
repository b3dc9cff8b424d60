/*
 * Plays the host side of the jailbreak channel: it registers a handler on the host messenger under
 * the channel name that ChannelJailbreakDetector uses, and answers from the device profile.
 */
#include "platform/jailbreak/simulated_jailbreak_detector.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/jailbreak/channel_jailbreak_detector.h"

namespace kestrix::platform {

SimulatedJailbreakDetector::SimulatedJailbreakDetector(BinaryMessenger& hostMessenger,
                                                       const QString& applicationIdentifier,
                                                       JailbreakDeviceProfile profile)
    : channel_(hostMessenger, ChannelJailbreakDetector::channelName(applicationIdentifier)),
      answer_(profile.answer) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

// Clearing the handler keeps the channel from calling into this object, which the handler captures
// as this, once it is destroyed.
SimulatedJailbreakDetector::~SimulatedJailbreakDetector() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedJailbreakDetector::answer(const MethodCall& call) {
  // Other methods are not counted; they answer as a missing plugin.
  if (call.method != QLatin1String("isJailbroken")) throw MissingPluginException(call.method, channel_.name());
  ++checks_;
  switch (answer_) {
    case JailbreakAnswer::jailbroken:
      return true;
    case JailbreakAnswer::notJailbroken:
      return false;
    case JailbreakAnswer::noAnswer:
      // An empty value, which the channel detector reads as null and turns into nullopt.
      return {};
    case JailbreakAnswer::failure:
      break;
  }
  // Reached only through the failure case's break.
  throw PlatformException(QStringLiteral("jailbreak-check-failed"), QStringLiteral("The jailbreak check failed"));
}

}  // namespace kestrix::platform
