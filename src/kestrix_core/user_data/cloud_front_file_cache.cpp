/*
 * Serves a remote file from a local file cache keyed by its entity tag, and keeps a second copy
 * under a key derived from the URL. getFilePath asks entityTagOrFallback for the key, which
 * reports any HEAD failure and answers the fallback key instead. It then returns the cached copy,
 * or downloads one, and after a fresh download under an entity tag it stores the fallback copy
 * through putFallbackCopy. A failed download is answered with that fallback copy when one exists.
 */
#include "kestrix_core/user_data/cloud_front_file_cache.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/error_description.h"
#include "platform/file_cache/file_cache.h"
#include "platform/file_cache/file_cache_names.h"
#include "platform/http/http_client.h"
#include "platform/http/http_status_exception.h"

namespace kestrix::core {
namespace {

// A HEAD answer that names no entity tag.
class MissingETagException : public std::runtime_error {
 public:
  MissingETagException() : std::runtime_error("The file's HEAD answer names no entity tag") {}
};

}  // namespace

CloudFrontFileCache::CloudFrontFileCache(platform::FileCache& cache, platform::HttpClient& http, QUrl url)
    : cache_(cache), http_(http), url_(std::move(url)) {}

QString CloudFrontFileCache::fallbackKeyFor(const QUrl& url) {
  // The URL is hashed in its fully encoded form, giving the prefix, '_' and 64 lowercase hex
  // digits of its SHA-256.
  const QByteArray hash = QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(kFallbackKeyPrefix) + u'_' + QString::fromLatin1(hash.toHex());
}

QCoro::Task<QString> CloudFrontFileCache::getFilePath() {
  const QString fallbackKey = fallbackKeyFor(url_);
  // When the HEAD fails, key equals fallbackKey, so the lookup below already serves the fallback
  // copy.
  const QString key = co_await entityTagOrFallback(fallbackKey);
  const std::optional<platform::CachedFile> cached = co_await cache_.fileFromCache(key);
  if (cached) co_return cached->path;

  // The failure is kept and handled after the try block because C++20 does not allow co_await
  // inside a catch handler.
  std::exception_ptr downloadFailure;
  std::optional<platform::CachedFile> downloaded;
  try {
    platform::CachedFile file = co_await cache_.downloadFile(url_, key);
    downloaded = std::move(file);
  } catch (...) {
    downloadFailure = std::current_exception();
  }
  if (downloadFailure) {
    // Without a fallback copy (or when the key was the fallback already) the failure is the caller's.
    if (key == fallbackKey) std::rethrow_exception(downloadFailure);
    const std::optional<platform::CachedFile> fallback = co_await cache_.fileFromCache(fallbackKey);
    if (!fallback) std::rethrow_exception(downloadFailure);
    // The failure is only reported, because a copy can still be served.
    captureException(downloadFailure);
    co_return fallback->path;
  }
  // Skipped when the download was stored under the fallback key itself, since that copy already
  // exists.
  if (key != fallbackKey) co_await putFallbackCopy(*downloaded, fallbackKey);
  co_return downloaded->path;
}

QCoro::Task<QString> CloudFrontFileCache::entityTagOrFallback(QString fallbackKey) {
  std::exception_ptr failure;
  try {
    QCoro::Task<platform::HttpResponse> head = http_.head(url_);
    const platform::HttpResponse response = co_await std::move(head);
    // Error statuses become exceptions so they take the same fallback path as network failures.
    if (response.statusCode >= 400) throw platform::HttpStatusException("HEAD", url_, response.statusCode);
    const std::optional<QString> etag = response.headers.value(u"etag");
    // A response without an etag header also takes the fallback path.
    if (!etag) throw MissingETagException();
    co_return *etag;
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached only when the try block threw, because every successful path returns from inside it.
  captureException(failure);
  co_return fallbackKey;
}

QCoro::Task<> CloudFrontFileCache::putFallbackCopy(platform::CachedFile downloaded, QString fallbackKey) {
  try {
    QFile file(downloaded.path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The downloaded file cannot be read");
    platform::FileCache::Put copy{.url = url_,
                                  .bytes = file.readAll(),
                                  .key = fallbackKey,
                                  .etag = fallbackKey,
                                  .fileExtension = platform::fileExtensionOfUrl(url_)};
    co_await cache_.putFile(std::move(copy));
  } catch (...) {
    const ErrorDescription error = describeError(std::current_exception());
    qWarning().noquote() << "_putFileToCache" << error.type + QStringLiteral(": ") + error.message;
  }
}

}  // namespace kestrix::core
