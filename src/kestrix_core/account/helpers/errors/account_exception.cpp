/*
 * Builds the exception's text form once, at construction, from the type, the message and the
 * redacted URI, and keeps the raw parts for callers.
 */
#include "kestrix_core/account/helpers/errors/account_exception.h"

#include "platform/http/redacted_url.h"

namespace kestrix::core {
namespace {

QString textForm(ErrorType type, const std::optional<QString>& message,
                 const std::optional<QUrl>& uri) {
  // With only a type, the text is "AccountException: ErrorType.loginCodeNotValid; null; null".
  return QStringLiteral("AccountException: %1; %2; %3")
      .arg(errorTypeToString(type), message.value_or(QStringLiteral("null")),
           uri ? platform::redactedUrl(*uri) : QStringLiteral("null"));
}

}  // namespace

AccountException::AccountException(ErrorType type, std::optional<QString> message,
                                   std::optional<QUrl> uri)
    : std::runtime_error(textForm(type, message, uri).toStdString()),
      type_(type),
      message_(std::move(message)),
      uri_(std::move(uri)) {}

QString AccountException::toString() const { return QString::fromStdString(what()); }

}  // namespace kestrix::core
