#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>
#include <utility>

#include "platform/file_cache/file_cache.h"

namespace kestrix::platform {

// A file cache for tests: files go to a temporary directory of its own, remote files are
// what the test serves with serve(), and every call is recorded. A download of a URL that is
// not served fails with HttpStatusException 404; while offline, every download fails with
// HttpTransportException of kind Connection. Stored files stay until the fake is destroyed.
class RecordingFileCache final : public FileCache {
 public:
  RecordingFileCache();

  // The remote file at `url` is `bytes`, with `etag` when given.
  void serve(const QUrl& url, QByteArray bytes, std::optional<QString> etag = std::nullopt);
  void setOffline(bool offline) { offline_ = offline; }

  QCoro::Task<std::optional<CachedFile>> fileFromCache(QString key) override;
  QCoro::Task<CachedFile> downloadFile(QUrl url, QString key) override;
  QCoro::Task<CachedFile> putFile(Put put) override;

  // The keys looked up, the downloads asked for ({url, key}) and the puts, oldest first.
  const QList<QString>& lookups() const { return lookups_; }
  const QList<std::pair<QUrl, QString>>& downloads() const { return downloads_; }
  const QList<Put>& puts() const { return puts_; }

 private:
  struct Remote {
    QByteArray bytes;
    std::optional<QString> etag;
  };

  CachedFile store(const QUrl& url, const QByteArray& bytes, const QString& key, std::optional<QString> etag,
                   const QString& extension, std::chrono::seconds validity);

  QTemporaryDir directory_;
  QHash<QUrl, Remote> remote_;
  QHash<QString, CachedFile> stored_;
  bool offline_ = false;
  QList<QString> lookups_;
  QList<std::pair<QUrl, QString>> downloads_;
  QList<Put> puts_;
};

}  // namespace kestrix::platform
