/*
 * Sends one query per call on a basic message channel that uses the native context codec, then
 * unwraps the host's reply into a NativeContext.
 */
#include "analytics/native_context/native_context_api.h"

#include "analytics/native_context/native_context_api_codec.h"
#include "platform/channels/basic_message_channel.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/host_api_result.h"

namespace kestrix::analytics {
namespace {

using platform::EncodableList;
using platform::EncodableValue;

QString channelName() { return QString::fromLatin1(NativeContextApi::kChannelName); }

}  // namespace

QCoro::Task<NativeContext> NativeContextApi::getContext(bool collectDeviceId) const {
  // A new channel is built for each call; the shared codec lets record types 128 to 134 in the
  // reply decode into their structs.
  const platform::BasicMessageChannel channel(*messenger_, channelName(),
                                              NativeContextApiCodec::sharedInstance());
  EncodableList request;
  // The request is a list with one element, the collectDeviceId flag.
  request.emplace_back(collectDeviceId);
  QCoro::Task<std::optional<EncodableValue>> sending = channel.send(std::move(request));
  const std::optional<EncodableValue> reply = co_await std::move(sending);
  const EncodableValue result = platform::hostApiResult(reply, QStringLiteral("native context"));
  // customIf yields null unless the result holds a NativeContext, for example when the host
  // replies with some other record type.
  const auto* context = result.customIf<NativeContext>();
  if (!context) {
    throw platform::CodecException(QStringLiteral("the native context reply holds no NativeContext"));
  }
  co_return *context;
}

}  // namespace kestrix::analytics
