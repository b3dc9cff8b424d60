/*
 * Resolves a video URL to a local file by trying a fresh download first and falling back to the
 * copy already cached. The download's failure is held in an exception_ptr, so the fallback lookup,
 * which awaits, runs outside the catch block, where co_await is not allowed.
 */
#include "shared_ui/video/cached_video_path.h"

#include <exception>
#include <optional>

#include "platform/file_cache/cached_file.h"
#include "platform/file_cache/file_cache.h"

namespace kestrix::shared_ui {

QCoro::Task<QString> cachedVideoPath(platform::FileCache& cache, QUrl url) {
  const QString key = url.toString();
  std::exception_ptr failure;
  try {
    const platform::CachedFile file = co_await cache.downloadFile(url, key);
    co_return file.path;
  } catch (...) {
    failure = std::current_exception();
  }
  const std::optional<platform::CachedFile> stored = co_await cache.fileFromCache(key);
  if (!stored) std::rethrow_exception(failure);
  co_return stored->path;
}

}  // namespace kestrix::shared_ui
