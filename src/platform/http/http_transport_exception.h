#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <stdexcept>

namespace kestrix::platform {

// A request that got no complete HTTP response: the connection, name resolution or TLS
// failed, the time-out ran out, or its caller cancelled it. Never raised for an HTTP status.
// Its text shows the URL as redactedUrl() does (without query string, personal path
// segments redacted) and never a header or body.
class HttpTransportException : public std::runtime_error {
 public:
  enum class Kind { Timeout, Connection, Tls, Cancelled, Other };

  HttpTransportException(Kind kind, const QByteArray& method, const QUrl& url,
                         const QString& detail, int privateTrailingSegments = 0);

  Kind kind() const { return kind_; }
  const QString& url() const { return url_; }

 private:
  Kind kind_;
  QString url_;
};

}  // namespace kestrix::platform
