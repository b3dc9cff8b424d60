#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace kestrix::analytics {

// A plugin failed while handling an event; its text is the message, ": " and the cause.
class PluginError : public std::runtime_error {
 public:
  PluginError(const QString& message, std::exception_ptr cause);

  const QString& message() const { return message_; }
  std::exception_ptr cause() const { return cause_; }

 private:
  QString message_;
  std::exception_ptr cause_;
};

}  // namespace kestrix::analytics
