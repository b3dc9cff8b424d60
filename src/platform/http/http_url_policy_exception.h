#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <stdexcept>

namespace kestrix::platform {

// A request refused before anything was sent, because its URL is neither https nor plain
// http to a loopback host. Its text shows the URL as redactedUrl() does.
class HttpUrlPolicyException : public std::runtime_error {
 public:
  HttpUrlPolicyException(const QByteArray& method, const QUrl& url,
                         int privateTrailingSegments = 0);

  const QString& url() const { return url_; }

 private:
  QString url_;
};

}  // namespace kestrix::platform
