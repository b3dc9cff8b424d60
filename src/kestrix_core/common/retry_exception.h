#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::core {

// A request that was resent too often. Text form: "RetryException{message: <message>}".
class RetryException : public std::runtime_error {
 public:
  explicit RetryException(QString message)
      : std::runtime_error(QStringLiteral("RetryException{message: %1}").arg(message).toStdString()),
        message_(std::move(message)) {}

  const QString& message() const { return message_; }

 private:
  QString message_;
};

}  // namespace kestrix::core
