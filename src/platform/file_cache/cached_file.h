#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

namespace kestrix::platform {

// A file held by a FileCache, as a lookup, a download or a put answers it.
struct CachedFile {
  // The key the file is stored under.
  QString key;
  // The file's absolute local path; it keeps the extension it was stored with.
  QString path;
  // Where the file came from; empty for a file the cache found on disk without its index.
  QUrl url;
  // The entity tag the file came with, if any.
  std::optional<QString> etag;
  // Until when the cache keeps the file; after that it may be removed.
  QDateTime validTill;
};

}  // namespace kestrix::platform
