#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/file_cache/cached_file.h"

namespace kestrix::platform {

// A cache of files on the device, each stored under a key of the caller's choosing (an
// entity tag, a URL). Keys are any text: they never name a file themselves. Used on the UI
// thread. Failures to read or write the disk raise std::system_error; downloads raise the
// HTTP client's exceptions (see HttpDownloader).
class FileCache {
 public:
  // How long a file is kept unless the caller says otherwise.
  static constexpr std::chrono::hours kDefaultValidity{24 * 30};

  // What putFile stores.
  struct Put {
    QUrl url;
    QByteArray bytes;
    QString key;
    std::optional<QString> etag;
    // Without the dot ("mp4"); empty for a file without extension.
    QString fileExtension;
    std::chrono::seconds validity = kDefaultValidity;
  };

  virtual ~FileCache() = default;

  // The file stored under `key`, or nothing.
  virtual QCoro::Task<std::optional<CachedFile>> fileFromCache(QString key) = 0;
  // Downloads `url` and stores it under `key`; the file keeps the extension of the URL's
  // path. When a file is stored under `key` already, its entity tag goes along, and a 304
  // answer keeps that file (valid for another period) instead of transferring it again.
  // A failed download leaves what was stored under `key` as it was.
  virtual QCoro::Task<CachedFile> downloadFile(QUrl url, QString key) = 0;
  // Stores `put.bytes` under `put.key`, replacing what was stored there.
  virtual QCoro::Task<CachedFile> putFile(Put put) = 0;
};

}  // namespace kestrix::platform
