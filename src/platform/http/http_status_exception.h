#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <stdexcept>

namespace kestrix::platform {

// A response whose status the caller cannot use (a download answered other than 2xx or
// 304). Its text names the status and shows the URL as redactedUrl() does.
class HttpStatusException : public std::runtime_error {
 public:
  HttpStatusException(const QByteArray& method, const QUrl& url, int statusCode,
                      int privateTrailingSegments = 0);

  int statusCode() const { return statusCode_; }
  const QString& url() const { return url_; }

 private:
  int statusCode_;
  QString url_;
};

}  // namespace kestrix::platform
