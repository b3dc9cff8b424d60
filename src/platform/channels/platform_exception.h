#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// An error reply of the other side of a channel: a code, an optional message, optional
// details and, when the other side sent one, its stack trace. The text form (what()) holds
// the code and the message only; details may carry anything and stay out of logs.
class PlatformException : public std::exception {
 public:
  explicit PlatformException(QString code, std::optional<QString> message = std::nullopt,
                             EncodableValue details = {},
                             std::optional<QString> stacktrace = std::nullopt);

  const QString& code() const { return code_; }
  const std::optional<QString>& message() const { return message_; }
  const EncodableValue& details() const { return details_; }
  const std::optional<QString>& stacktrace() const { return stacktrace_; }

  // "PlatformException(<code>, <message or null>)".
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString code_;
  std::optional<QString> message_;
  EncodableValue details_;
  std::optional<QString> stacktrace_;
  QByteArray what_;
};

}  // namespace kestrix::platform
