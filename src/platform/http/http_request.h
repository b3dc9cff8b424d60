#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <optional>

#include "platform/http/http_headers.h"

namespace kestrix::platform {

// One HTTP request. Without a time-out the request waits as long as the connection lives;
// with one, the whole exchange (redirects included) must finish within it.
struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  HttpHeaders headers;
  QByteArray body;
  std::optional<std::chrono::milliseconds> timeout;
};

}  // namespace kestrix::platform
