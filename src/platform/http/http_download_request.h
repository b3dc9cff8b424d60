#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/async/completion_signal.h"
#include "platform/http/http_headers.h"

namespace kestrix::platform {

// A GET whose body goes to a file instead of into memory (see HttpDownloader).
struct HttpDownloadRequest {
  QUrl url;
  // Where the file goes; its directory must exist. Only a complete 2xx body replaces it.
  QString targetPath;
  HttpHeaders headers;
  // The ETag the file at the target came with: sent as If-None-Match, so that an unchanged
  // remote file is answered 304 and not transferred again.
  std::optional<QString> previousETag;
  // Bounds the whole download; without one the downloading client's default applies.
  std::optional<std::chrono::milliseconds> timeout;
  // The largest body accepted; without one the downloading client's default applies.
  std::optional<qint64> maxBytes;
  // Completing it stops the download.
  std::shared_ptr<CompletionSignal> cancellation;
  // As HttpRequest::privateTrailingSegments.
  int privateTrailingSegments = 0;
};

}  // namespace kestrix::platform
