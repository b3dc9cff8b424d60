#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

namespace kestrix::core {

// A failure of the ad blocker as the host or the repository reports it: the host's error
// codes pass through unchanged ("extension_disabled" when the browser's extension is off);
// the repository's own are "unsupported" (no host service) and "rules_load_failed".
class AdBlockerException : public std::exception {
 public:
  static constexpr auto extensionDisabledCode = "extension_disabled";
  static constexpr auto unsupportedCode = "unsupported";
  static constexpr auto rulesLoadFailedCode = "rules_load_failed";

  explicit AdBlockerException(QString code, std::optional<QString> message = std::nullopt);

  const QString& code() const { return code_; }
  const std::optional<QString>& message() const { return message_; }
  bool isExtensionDisabled() const { return code_ == QLatin1String(extensionDisabledCode); }

  // "AdBlockerException(<code>, <message or null>)".
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString code_;
  std::optional<QString> message_;
  QByteArray what_;
};

}  // namespace kestrix::core
