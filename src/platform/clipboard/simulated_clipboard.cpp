/*
 * Answers the App's clipboard calls in place of a host, keeping the clipboard text in memory.
 */
#include "platform/clipboard/simulated_clipboard.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/clipboard/channel_clipboard.h"

namespace kestrix::platform {

SimulatedClipboard::SimulatedClipboard(BinaryMessenger& hostMessenger, const QString& applicationIdentifier)
    : channel_(hostMessenger, ChannelClipboard::channelName(applicationIdentifier)) {
  // The handler captures this, which is why the destructor clears it.
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

// Clearing the handler first means no call reaches answer once the members start to be destroyed.
SimulatedClipboard::~SimulatedClipboard() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedClipboard::answer(const MethodCall& call) {
  if (call.method == QLatin1String("getText")) return text_ ? EncodableValue(*text_) : EncodableValue();
  if (call.method != QLatin1String("setText")) throw MissingPluginException(call.method, channel_.name());
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue text = arguments ? arguments->value("text") : EncodableValue();
  // Unless the arguments are a map holding a string under "text", the call fails with
  // bad-arguments and the stored text stays as it was.
  if (!text.holds<QString>()) throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No text given"));
  text_ = text.get<QString>();
  return {};
}

}  // namespace kestrix::platform
