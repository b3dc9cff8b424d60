#include "analytics/idfa/native_idfa_api.h"

#include "analytics/idfa/native_idfa_api_codec.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::analytics {
namespace {

using platform::CodecException;
using platform::EncodableList;
using platform::EncodableValue;
using platform::PlatformException;

std::optional<QString> optionalText(const EncodableValue& value) {
  if (value.isNull()) return std::nullopt;
  if (const auto* text = value.getIf<QString>()) return *text;
  throw CodecException(QStringLiteral("error reply message is not a text"));
}

}  // namespace

QCoro::Task<NativeIdfaData> NativeIdfaApi::getTrackingAuthorizationStatus() const {
  // The request carries no arguments: an empty message, not an encoded null.
  QCoro::Task<std::optional<QByteArray>> sending =
      messenger_->send(QString::fromLatin1(kChannelName), QByteArray());
  const std::optional<QByteArray> replyBytes = co_await std::move(sending);
  if (!replyBytes) {
    throw PlatformException(QStringLiteral("channel-error"),
                            QStringLiteral("Unable to establish connection on channel."));
  }
  const std::optional<EncodableValue> reply =
      NativeIdfaApiCodec::sharedInstance().decodeMessage(*replyBytes);
  const auto* list = reply->getIf<EncodableList>();
  if (!list || list->empty()) {
    throw CodecException(QStringLiteral("the tracking authorisation reply is not a list"));
  }
  if (list->size() > 1) {
    const auto* code = (*list)[0].getIf<QString>();
    if (!code) throw CodecException(QStringLiteral("error reply code is not a text"));
    throw PlatformException(*code, optionalText((*list)[1]),
                            list->size() > 2 ? (*list)[2] : EncodableValue());
  }
  if ((*list)[0].isNull()) {
    throw PlatformException(
        QStringLiteral("null-error"),
        QStringLiteral("Host platform returned null value for non-null return value."));
  }
  const auto* data = (*list)[0].customIf<NativeIdfaData>();
  if (!data) {
    throw CodecException(
        QStringLiteral("the tracking authorisation reply holds no NativeIdfaData"));
  }
  co_return *data;
}

}  // namespace kestrix::analytics
