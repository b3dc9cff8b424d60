#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <stdexcept>

namespace kestrix::platform {

// A response whose body would exceed the request's limit; the transfer was stopped there.
// Its text names the limit and shows the URL as redactedUrl() does.
class HttpResponseTooLargeException : public std::runtime_error {
 public:
  HttpResponseTooLargeException(const QByteArray& method, const QUrl& url, qint64 limitBytes,
                                int privateTrailingSegments = 0);

  qint64 limitBytes() const { return limitBytes_; }
  const QString& url() const { return url_; }

 private:
  qint64 limitBytes_;
  QString url_;
};

}  // namespace kestrix::platform
