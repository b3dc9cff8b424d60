/*
 * Sends the tracking-authorisation request on its channel and turns the reply bytes into a
 * NativeIdfaData. The reply is decoded with the channel's shared codec, and error and null replies
 * are left to hostApiResult.
 */
#include "analytics/idfa/native_idfa_api.h"

#include "analytics/idfa/native_idfa_api_codec.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/host_api_result.h"

namespace kestrix::analytics {

QCoro::Task<NativeIdfaData> NativeIdfaApi::getTrackingAuthorizationStatus() const {
  // The request carries no arguments: an empty message, not an encoded null.
  QCoro::Task<std::optional<QByteArray>> sending =
      messenger_->send(QString::fromLatin1(kChannelName), QByteArray());
  // When nothing answers, `reply` stays empty, which hostApiResult reports as a channel error.
  const std::optional<QByteArray> replyBytes = co_await std::move(sending);
  std::optional<platform::EncodableValue> reply;
  if (replyBytes) reply = NativeIdfaApiCodec::sharedInstance().decodeMessage(*replyBytes);
  const platform::EncodableValue result = platform::hostApiResult(reply, QStringLiteral("tracking authorisation"));
  // A reply that decodes to some value other than a type-128 record is rejected here.
  const auto* data = result.customIf<NativeIdfaData>();
  if (!data) {
    throw platform::CodecException(QStringLiteral("the tracking authorisation reply holds no NativeIdfaData"));
  }
  co_return *data;
}

}  // namespace kestrix::analytics
