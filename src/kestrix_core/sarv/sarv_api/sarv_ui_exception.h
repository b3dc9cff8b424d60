#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::core {

// A failure of the breach monitor that a screen shows to the user as it is; the only one is
// kEmailNotValid, for an address the service rejects.
class SarvUIException : public std::runtime_error {
 public:
  static constexpr char kEmailNotValid[] = "Email is not valid";

  explicit SarvUIException(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace kestrix::core
