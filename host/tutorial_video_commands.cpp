/*
 * Answers two control commands as JSON: one reports the tutorial-video base address and the
 * requests the local services recorded, the other lists, and can add to, the App's disk file
 * cache.
 */
#include "tutorial_video_commands.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <stdexcept>

#include "app/app_services.h"
#include "kestrix_core/common/tutorial_video_url.h"
#include "local_services.h"
#include "platform/async/detach.h"
#include "platform/file_cache/disk_file_cache.h"

namespace kestrix::host {

QJsonValue tutorialVideosCommand(LocalServices* services) {
  // A null services pointer is reported as the host running against the servers of a settings
  // file.
  if (!services) throw std::runtime_error("The tutorial-video host is not played here (--settings)");
  QJsonArray requests;
  for (const auto& request : services->tutorialVideoRequests()) {
    requests.append(QJsonObject{{"method", QString::fromLatin1(request.method)},
                                {"path", request.path},
                                {"status", request.status}});
  }
  return QJsonObject{{"baseUrl", core::tutorialVideoBaseUrl().toString()}, {"requests", requests}};
}

QJsonValue fileCacheCommand(const QString& argument) {
  if (!app::AppServices::exists() || !app::AppServices::instance().fileCache) {
    throw std::runtime_error("The App has no file cache yet");
  }
  platform::DiskFileCache& cache = *app::AppServices::instance().fileCache;
  if (!argument.isEmpty()) {
    // Splits at the first space: "fetch intro/a.mp4" gives word "fetch" and path "intro/a.mp4";
    // "fetch" alone leaves an empty path and is refused.
    const QString path = argument.section(u' ', 1).trimmed();
    if (argument.section(u' ', 0, 0) != QLatin1String("fetch") || path.isEmpty()) {
      throw std::invalid_argument("Give fetch <path>, or nothing");
    }
    const QUrl url = core::tutorialVideoUrl(path);
    // Keyed by the full URL string; the download is detached, so the listing below may not yet
    // hold the file.
    kestrix::detach(cache.downloadFile(url, url.toString()), QStringLiteral("fetching a tutorial video"));
  }
  QJsonArray files;
  for (const platform::CachedFile& file : cache.files()) {
    files.append(QJsonObject{{"key", file.key},
                             {"url", file.url.toString()},
                             {"etag", file.etag ? QJsonValue(*file.etag) : QJsonValue()},
                             {"file", QFileInfo(file.path).fileName()},
                             {"validTill", file.validTill.toUTC().toString(Qt::ISODate)}});
  }
  return files;
}

}  // namespace kestrix::host
