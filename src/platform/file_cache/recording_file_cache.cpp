/*
 * Stands in for a file cache in tests. It writes real files into its own QTemporaryDir and keeps
 * an in-memory map by key in place of an index. Downloads are answered from the map filled by
 * serve(), and every call is logged before it can fail. It enforces no size bound and never
 * expires files.
 */
#include "platform/file_cache/recording_file_cache.h"

#include <QDateTime>
#include <system_error>

#include "platform/file_cache/file_cache_names.h"
#include "platform/http/http_status_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {

RecordingFileCache::RecordingFileCache() {
  if (!directory_.isValid()) {
    // Construction fails at once when the temporary directory could not be made.
    throw std::system_error(std::make_error_code(std::errc::io_error), directory_.errorString().toStdString());
  }
}

void RecordingFileCache::serve(const QUrl& url, QByteArray bytes, std::optional<QString> etag) {
  // Serving a URL again replaces its bytes and tag.
  remote_.insert(url, Remote{std::move(bytes), std::move(etag)});
}

QCoro::Task<std::optional<CachedFile>> RecordingFileCache::fileFromCache(QString key) {
  lookups_.append(key);
  const auto found = stored_.constFind(key);
  // Unlike DiskFileCache, it does not check that the file is still on disk.
  co_return found == stored_.cend() ? std::nullopt : std::optional<CachedFile>(*found);
}

QCoro::Task<CachedFile> RecordingFileCache::downloadFile(QUrl url, QString key) {
  // The download is logged before the offline and 404 checks, so failed downloads appear in
  // downloads() too.
  downloads_.append({url, key});
  if (offline_) {
    throw HttpTransportException(HttpTransportException::Kind::Connection, "GET", url, QStringLiteral("offline"));
  }
  const auto remote = remote_.constFind(url);
  if (remote == remote_.cend()) throw HttpStatusException("GET", url, 404);
  co_return store(url, remote->bytes, key, remote->etag, fileExtensionOfUrl(url), kDefaultValidity);
}

QCoro::Task<CachedFile> RecordingFileCache::putFile(Put put) {
  puts_.append(put);
  co_return store(put.url, put.bytes, put.key, put.etag, sanitizedFileExtension(put.fileExtension), put.validity);
}

CachedFile RecordingFileCache::store(const QUrl& url, const QByteArray& bytes, const QString& key,
                                     std::optional<QString> etag, const QString& extension,
                                     std::chrono::seconds validity) {
  // Files are named as DiskFileCache names them. Storing a key again with another extension leaves
  // the old file in the directory while stored_ points at the new one.
  const QString path = directory_.filePath(fileCacheFileName(fileCacheId(key), extension));
  writePrivateFile(path, bytes);
  CachedFile file{.key = key,
                  .path = path,
                  .url = url,
                  .etag = std::move(etag),
                  .validTill = QDateTime::currentDateTimeUtc().addSecs(validity.count())};
  stored_.insert(key, file);
  return file;
}

}  // namespace kestrix::platform
