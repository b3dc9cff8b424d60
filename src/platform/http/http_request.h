#pragma once

#include <QByteArray>
#include <QUrl>
#include <QtGlobal>
#include <chrono>
#include <optional>

#include "platform/http/http_headers.h"

namespace kestrix::platform {

// One HTTP request. The time-out bounds the whole exchange (redirects included); without
// one the sending client's default applies. The body limit caps the response body; without
// one the client's default applies.
struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  HttpHeaders headers;
  QByteArray body;
  std::optional<std::chrono::milliseconds> timeout;
  std::optional<qint64> maxBodyBytes;
  // How many path segments at the end of the URL hold personal data (an e-mail address, a
  // name): logs and exception texts show them redacted (see redactedUrl).
  int privateTrailingSegments = 0;
};

}  // namespace kestrix::platform
