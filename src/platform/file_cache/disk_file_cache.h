#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "platform/file_cache/file_cache.h"

namespace kestrix::platform {

class Clock;
class HttpDownloader;

// The device's file download cache: files 0600 in a private directory (0700), each named
// after a hash of its key, and an index ("index.json") of what each one holds (source URL,
// entity tag, validity, last use), rewritten atomically after every change so that it
// survives restarts. The directory is read on first use, not at construction. A damaged or
// missing index is rebuilt from the files (they lose their URL and entity tag and count as
// stored when last written); files past their validity, files the index does not explain
// and partial downloads are removed then. When the files together pass the size bound, the
// ones past their validity go first, then the least recently used, never the one just stored.
class DiskFileCache final : public FileCache {
 public:
  struct Options {
    // The cache's own directory; created when missing.
    QString directory;
    qint64 maxBytes = 200 * 1024 * 1024;
  };

  DiskFileCache(Options options, std::shared_ptr<HttpDownloader> downloader, Clock& clock);
  ~DiskFileCache() override;
  DiskFileCache(const DiskFileCache&) = delete;
  DiskFileCache& operator=(const DiskFileCache&) = delete;

  QCoro::Task<std::optional<CachedFile>> fileFromCache(QString key) override;
  QCoro::Task<CachedFile> downloadFile(QUrl url, QString key) override;
  QCoro::Task<CachedFile> putFile(Put put) override;

  // Every file held now, most recently used first (the host's `file-cache` command).
  QList<CachedFile> files();

 private:
  struct Entry {
    // Empty for a file found on disk without its index.
    QString key;
    QString fileName;
    QUrl url;
    std::optional<QString> etag;
    QDateTime validTill;
    QDateTime lastUsed;
    qint64 size = 0;
  };

  void open();
  void save() const;
  // Removes files until the total fits the bound, keeping `keep`; true when it removed any.
  // The index is left to the caller to save.
  bool evict(const QString& keep);
  void removeEntry(const QString& id);
  // Records `entry` under the key's id, removing a file of the same key with another name.
  CachedFile store(const QString& id, Entry entry);
  CachedFile describe(const Entry& entry) const;
  QString pathOf(const QString& fileName) const;

  Options options_;
  std::shared_ptr<HttpDownloader> downloader_;
  Clock& clock_;
  bool opened_ = false;
  // By id: the hash of the key, which is also the file's name without extension.
  QHash<QString, Entry> entries_;
};

}  // namespace kestrix::platform
