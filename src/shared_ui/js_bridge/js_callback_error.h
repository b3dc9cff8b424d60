#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::shared_ui {

// A callback handed over from QML failed: it threw, its promise was rejected, or the
// action it returned failed. what() is the failure's text.
class JsCallbackError : public std::runtime_error {
 public:
  explicit JsCallbackError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace kestrix::shared_ui
