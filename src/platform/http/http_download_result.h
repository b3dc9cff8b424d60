#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// How a download ended (see HttpDownloader).
struct HttpDownloadResult {
  int statusCode = 0;
  // The ETag of the file now at the target: the response's, or after a 304 without one the
  // previous one; nothing when the server names none.
  std::optional<QString> etag;
  // Whether the file at the target was replaced; false after a 304, which leaves it as it was.
  bool changed = false;
};

}  // namespace kestrix::platform
