#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::analytics {

// The settings server answered a status above 300: "Unexpected HTTP response code: <code>".
class NetworkUnexpectedHTTPCode : public std::runtime_error {
 public:
  explicit NetworkUnexpectedHTTPCode(int code)
      : std::runtime_error(
            (QStringLiteral("Unexpected HTTP response code: ") + QString::number(code))
                .toStdString()),
        code_(code) {}

  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace kestrix::analytics
