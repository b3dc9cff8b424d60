#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace kestrix::platform {

// Raised by a method call that nothing on the other side handles: no handler on the channel,
// or a handler that does not implement the method. A method handler throws it to answer
// "not implemented".
class MissingPluginException : public std::exception {
 public:
  // "No implementation found for method <method> on channel <channel>".
  MissingPluginException(const QString& method, const QString& channel);
  explicit MissingPluginException(QString message);

  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString message_;
  QByteArray what_;
};

}  // namespace kestrix::platform
