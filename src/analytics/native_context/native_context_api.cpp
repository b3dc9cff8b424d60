#include "analytics/native_context/native_context_api.h"

#include "analytics/native_context/native_context_api_codec.h"
#include "platform/channels/basic_message_channel.h"
#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::analytics {
namespace {

using platform::EncodableList;
using platform::EncodableValue;
using platform::PlatformException;

std::optional<QString> optionalText(const EncodableValue& value) {
  if (value.isNull()) return std::nullopt;
  if (const auto* text = value.getIf<QString>()) return *text;
  throw platform::CodecException(QStringLiteral("error reply message is not a text"));
}

QString channelName() { return QString::fromLatin1(NativeContextApi::kChannelName); }

}  // namespace

QCoro::Task<NativeContext> NativeContextApi::getContext(bool collectDeviceId) const {
  const platform::BasicMessageChannel channel(*messenger_, channelName(),
                                              NativeContextApiCodec::sharedInstance());
  EncodableList request;
  request.emplace_back(collectDeviceId);
  QCoro::Task<std::optional<EncodableValue>> sending = channel.send(std::move(request));
  const std::optional<EncodableValue> reply = co_await std::move(sending);
  if (!reply) {
    throw PlatformException(QStringLiteral("channel-error"),
                            QStringLiteral("Unable to establish connection on channel."));
  }
  const auto* list = reply->getIf<EncodableList>();
  if (!list || list->empty()) {
    throw platform::CodecException(QStringLiteral("the native context reply is not a list"));
  }
  if (list->size() > 1) {
    const auto* code = (*list)[0].getIf<QString>();
    if (!code) throw platform::CodecException(QStringLiteral("error reply code is not a text"));
    throw PlatformException(*code, optionalText((*list)[1]),
                            list->size() > 2 ? (*list)[2] : EncodableValue());
  }
  if ((*list)[0].isNull()) {
    throw PlatformException(
        QStringLiteral("null-error"),
        QStringLiteral("Host platform returned null value for non-null return value."));
  }
  const auto* context = (*list)[0].customIf<NativeContext>();
  if (!context)
    throw platform::CodecException(
        QStringLiteral("the native context reply holds no NativeContext"));
  co_return *context;
}

}  // namespace kestrix::analytics
