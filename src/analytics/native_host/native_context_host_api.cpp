/*
 * Serves the App's native context queries on the host's message channel. setUp registers a handler
 * that passes each message to answer. answer checks for a leading boolean argument, calls the
 * provider and wraps the context in a one-element list as a custom value for the codec. A bad
 * argument or a thrown exception becomes a three-element error list instead.
 */
#include "analytics/native_host/native_context_host_api.h"

#include "analytics/native_context/native_context_api.h"
#include "analytics/native_context/native_context_api_codec.h"
#include "platform/channels/basic_message_channel.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::analytics {
namespace {

using platform::BasicMessageChannel;
using platform::EncodableList;
using platform::EncodableValue;

EncodableValue errorReply(const QString& code, const std::optional<QString>& message,
                          const EncodableValue& details = {}) {
  // An error reply is always three elements: the code, the message or null, and the details, which
  // default to a null value.
  return EncodableList{code, message ? EncodableValue(*message) : EncodableValue(), details};
}

EncodableValue answer(const NativeContextHostApi::Provider& provider,
                      const EncodableValue& message) {
  const auto* arguments = message.getIf<EncodableList>();
  // Only the first element is read and any extra arguments are ignored; a non-list message, an
  // empty list or a non-boolean first element all leave the pointer null.
  const bool* collectDeviceId =
      arguments && !arguments->empty() ? (*arguments)[0].getIf<bool>() : nullptr;
  if (!collectDeviceId) {
    return errorReply(QStringLiteral("invalid-argument"),
                      QStringLiteral("Expected one boolean argument"));
  }
  try {
    return EncodableList{
        EncodableValue(platform::CustomEncodableValue(provider(*collectDeviceId)))};
  } catch (const platform::PlatformException& error) {
    return errorReply(error.code(), error.message(), error.details());
  } catch (const std::exception& error) {
    return errorReply(QStringLiteral("error"), QString::fromUtf8(error.what()));
  }
}

}  // namespace

void NativeContextHostApi::setUp(platform::BinaryMessenger& hostMessenger, Provider provider) {
  const BasicMessageChannel channel(hostMessenger,
                                    QString::fromLatin1(NativeContextApi::kChannelName),
                                    NativeContextApiCodec::sharedInstance());
  // An empty provider installs an empty handler in place of the query handler.
  if (!provider) {
    channel.setMessageHandler({});
    return;
  }
  channel.setMessageHandler(
      [provider = std::move(provider)](const EncodableValue& message,
                                       BasicMessageChannel::MessageReply reply) {
        reply(answer(provider, message));
      });
}

}  // namespace kestrix::analytics
