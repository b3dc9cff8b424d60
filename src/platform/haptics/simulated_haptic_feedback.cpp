/*
 * Answers the haptics method channel on a simulated phone: the handler registered in the
 * constructor passes each call to answer(), which checks it and appends its kind to performed_;
 * the destructor removes the handler again.
 */
#include "platform/haptics/simulated_haptic_feedback.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/haptics/channel_haptic_feedback.h"

namespace kestrix::platform {

SimulatedHapticFeedback::SimulatedHapticFeedback(BinaryMessenger& hostMessenger, const QString& applicationIdentifier)
    : channel_(hostMessenger, ChannelHapticFeedback::channelName(applicationIdentifier)) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> { co_return answer(call); });
}

SimulatedHapticFeedback::~SimulatedHapticFeedback() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedHapticFeedback::answer(const MethodCall& call) {
  // Arguments that are not a map, lack "kind", hold a non-string or name an unknown kind all end
  // in the same "bad-arguments" error, and nothing is recorded for them.
  if (call.method != QLatin1String("perform")) throw MissingPluginException(call.method, channel_.name());
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue name = arguments ? arguments->value("kind") : EncodableValue();
  const auto kind = name.holds<QString>() ? parseHapticKind(name.get<QString>()) : std::nullopt;
  if (!kind) throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No known feedback kind given"));
  performed_.append(*kind);
  // An empty value, the null answer a successful "perform" gets.
  return {};
}

}  // namespace kestrix::platform
