#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include "platform/file_cache/cached_file.h"

namespace kestrix::platform {
class FileCache;
class HttpClient;
}  // namespace kestrix::platform

namespace kestrix::core {

// The local copy of one remote file (a tutorial video), kept in a file cache under the
// file's entity tag, so a changed remote file is downloaded once and an unchanged one costs
// a HEAD request, and a second time under a fallback key of its own URL, for when the
// network is down. Holds no state between calls; may be dropped at any time.
class CloudFrontFileCache {
 public:
  // The fallback key is this followed by "_" and a hash of the URL.
  static constexpr char kFallbackKeyPrefix[] = "recommendations_cache_key";

  // `cache` and `http` outlive the object.
  CloudFrontFileCache(platform::FileCache& cache, platform::HttpClient& http, QUrl url);

  // The local path of the file's copy. Asks the server for the entity tag (HEAD) and serves
  // the copy stored under it, or downloads the file under it and stores a fallback copy.
  // When the HEAD fails, answers an error status or names no entity tag, or the download
  // fails, the failure is reported to the crash reporter and the fallback copy is served;
  // without one the download's failure (or the HEAD's) reaches the caller.
  QCoro::Task<QString> getFilePath();

  // The key of the copy kept for when the network is down.
  static QString fallbackKeyFor(const QUrl& url);

 private:
  // The file's entity tag, or `fallbackKey` (the failure reported) when it cannot be had.
  QCoro::Task<QString> entityTagOrFallback(QString fallbackKey);
  // Stores the downloaded file's bytes again under `fallbackKey`; a failure is only logged.
  QCoro::Task<> putFallbackCopy(platform::CachedFile downloaded, QString fallbackKey);

  platform::FileCache& cache_;
  platform::HttpClient& http_;
  QUrl url_;
};

}  // namespace kestrix::core
