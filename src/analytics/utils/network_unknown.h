#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::analytics {

// Any other failure of the settings fetch: "Unknown network error: " and the message.
class NetworkUnknown : public std::runtime_error {
 public:
  explicit NetworkUnknown(const QString& message)
      : std::runtime_error((QStringLiteral("Unknown network error: ") + message).toStdString()) {}
};

}  // namespace kestrix::analytics
