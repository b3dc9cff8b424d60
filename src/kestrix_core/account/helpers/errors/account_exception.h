#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <stdexcept>

#include "kestrix_core/account/helpers/errors/error_type.h"

namespace kestrix::core {

// A refusal of the account backend that the sign-in flow shows as `type`. The message and
// URI are for logs. The text form (what()) is
//   "AccountException: ErrorType.<type>; <message>; <uri>"
// with "null" for an absent part; the URI appears without query, user info and fragment,
// which carry e-mail addresses, codes and password hashes.
class AccountException : public std::runtime_error {
 public:
  explicit AccountException(ErrorType type, std::optional<QString> message = std::nullopt,
                            std::optional<QUrl> uri = std::nullopt);

  ErrorType type() const { return type_; }
  const std::optional<QString>& message() const { return message_; }
  const std::optional<QUrl>& uri() const { return uri_; }

  QString toString() const;

 private:
  ErrorType type_;
  std::optional<QString> message_;
  std::optional<QUrl> uri_;
};

}  // namespace kestrix::core
