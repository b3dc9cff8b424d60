/*
 * Turns a host API reply list into its value or throws. Any list longer than one element is read
 * as an error reply, so a success reply must hold exactly one value.
 */
#include "platform/channels/host_api_result.h"

#include "platform/channels/codec_exception.h"
#include "platform/channels/platform_exception.h"

namespace kestrix::platform {
namespace {

std::optional<QString> optionalText(const EncodableValue& value) {
  // A null message is allowed. Any other non-text message makes the whole reply malformed.
  if (value.isNull()) return std::nullopt;
  if (const auto* text = value.getIf<QString>()) return *text;
  throw CodecException(QStringLiteral("error reply message is not a text"));
}

}  // namespace

EncodableValue hostApiResult(const std::optional<EncodableValue>& reply, const QString& what) {
  if (!reply || reply->isNull()) {
    throw PlatformException(QStringLiteral("channel-error"),
                            QStringLiteral("Unable to establish connection on channel."));
  }
  const auto* list = reply->getIf<EncodableList>();
  if (!list || list->empty()) throw CodecException(QStringLiteral("the %1 reply is not a list").arg(what));
  // For example, ["bad-args", null] throws PlatformException with code bad-args, no message and
  // null details. ["bad-args"] alone is a one-element list and comes back as the success value.
  if (list->size() > 1) {
    const auto* code = (*list)[0].getIf<QString>();
    if (!code) throw CodecException(QStringLiteral("error reply code is not a text"));
    throw PlatformException(*code, optionalText((*list)[1]), list->size() > 2 ? (*list)[2] : EncodableValue());
  }
  if ((*list)[0].isNull()) {
    throw PlatformException(QStringLiteral("null-error"),
                            QStringLiteral("Host platform returned null value for non-null return value."));
  }
  return (*list)[0];
}

}  // namespace kestrix::platform
