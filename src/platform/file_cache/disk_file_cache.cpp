/*
 * Keeps downloaded and put files in one directory with a JSON index, and loads both lazily: every
 * public method first calls open(), which runs only once and reconciles the index with the
 * directory listing. After that, entries_ is the state of record. Each change to it ends in
 * save(), which rewrites the whole index. downloadFile and putFile both finish in store(). store()
 * replaces a file of the same key under another name, evicts down to the size bound while sparing
 * the new id, and saves. Entries are looked up by id, the key's hash, which also names the file on
 * disk.
 */
#include "platform/file_cache/disk_file_cache.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/async/clock.h"
#include "platform/file_cache/file_cache_names.h"
#include "platform/http/http_downloader.h"
#include "platform/paths/json_object_file.h"
#include "platform/paths/private_directory.h"
#include "platform/paths/private_file.h"

namespace kestrix::platform {
namespace {

const QString kIndexName = QStringLiteral("index.json");

qint64 millisecondsOf(const QDateTime& time) { return time.toMSecsSinceEpoch(); }
// Index times are doubles of milliseconds since the epoch, as save() writes them, and are read
// back as UTC. A double holds whole milliseconds exactly far beyond present-day values.
QDateTime timeOf(const QJsonValue& value) { return QDateTime::fromMSecsSinceEpoch(qint64(value.toDouble()), Qt::UTC); }

// The index's entries by id; throws std::runtime_error when the file is not an index.
QHash<QString, QJsonObject> readIndex(const QString& path) {
  // When readJsonObjectFile yields no object, the index is empty rather than broken. open() then
  // rebuilds every file on disk from its modification time.
  const std::optional<QJsonObject> index = readJsonObjectFile(path, QStringLiteral("the file cache's index"));
  if (!index) return {};
  const QJsonValue files = index->value(QStringLiteral("files"));
  if (!files.isArray()) throw std::runtime_error("The file cache's index has no list of files");
  QHash<QString, QJsonObject> entries;
  for (const QJsonValue& value : files.toArray()) {
    const QJsonObject object = value.toObject();
    const QJsonValue fileName = object.value(QStringLiteral("file"));
    // Only the file name and both times are required. A single bad entry throws, which makes
    // open() drop the whole index. Missing key, url or etag are not checked here and later read as
    // empty.
    if (!fileName.isString() || !object.value(QStringLiteral("validTill")).isDouble() ||
        !object.value(QStringLiteral("lastUsed")).isDouble()) {
      throw std::runtime_error("The file cache's index has an entry without file or times");
    }
    // The entry is filed under the id taken from its file name, not from its key. A later entry
    // with the same id replaces an earlier one.
    entries.insert(fileCacheIdOfFileName(fileName.toString()), object);
  }
  return entries;
}

}  // namespace

DiskFileCache::DiskFileCache(Options options, std::shared_ptr<HttpDownloader> downloader, Clock& clock)
    : options_(std::move(options)), downloader_(std::move(downloader)), clock_(clock) {}

DiskFileCache::~DiskFileCache() = default;

// A hit refreshes lastUsed and rewrites the index, so every successful lookup costs one index
// write.
QCoro::Task<std::optional<CachedFile>> DiskFileCache::fileFromCache(QString key) {
  open();
  const auto found = entries_.find(fileCacheId(key));
  if (found == entries_.end()) co_return std::nullopt;
  // A file deleted outside the cache drops its entry, and the index is saved at once so the loss
  // survives a restart.
  if (!QFileInfo::exists(pathOf(found->fileName))) {
    // Removed behind the cache's back.
    entries_.erase(found);
    save();
    co_return std::nullopt;
  }
  found->lastUsed = clock_.now();
  save();
  co_return describe(*found);
}

QCoro::Task<CachedFile> DiskFileCache::downloadFile(QUrl url, QString key) {
  open();
  const QString id = fileCacheId(key);
  const QString fileName = fileCacheFileName(id, fileExtensionOfUrl(url));
  std::optional<QString> previousETag;
  // The old entity tag is sent only when the stored file has exactly this name and still exists.
  // Example: a key held as "<id>.jpg" and now downloaded from a URL ending ".png" gets an
  // unconditional download, and store() then deletes the .jpg.
  if (const auto previous = entries_.constFind(id);
      previous != entries_.cend() && previous->fileName == fileName && QFileInfo::exists(pathOf(fileName))) {
    previousETag = previous->etag;
  }
  HttpDownloadRequest request;
  request.url = url;
  request.targetPath = pathOf(fileName);
  request.previousETag = previousETag;
  // If the download throws, nothing below runs, so entries_ and the index stay as they were. On
  // success, 304 or not, the result's entity tag replaces the stored one.
  const HttpDownloadResult result = co_await downloader_->download(std::move(request));
  const QDateTime now = clock_.now();
  co_return store(id, Entry{.key = key,
                            .fileName = fileName,
                            .url = url,
                            .etag = result.etag,
                            .validTill = now.addSecs(std::chrono::duration_cast<std::chrono::seconds>(kDefaultValidity).count()),
                            .lastUsed = now,
                            .size = QFileInfo(pathOf(fileName)).size()});
}

QCoro::Task<CachedFile> DiskFileCache::putFile(Put put) {
  open();
  const QString id = fileCacheId(put.key);
  // An extension that fails sanitising gives a name with the bare id.
  const QString fileName = fileCacheFileName(id, sanitizedFileExtension(put.fileExtension));
  // The bytes are written before entries_ changes, so a write that throws leaves the index as it
  // was.
  writePrivateFile(pathOf(fileName), put.bytes);
  const QDateTime now = clock_.now();
  co_return store(id, Entry{.key = put.key,
                            .fileName = fileName,
                            .url = put.url,
                            .etag = put.etag,
                            .validTill = now.addSecs(put.validity.count()),
                            .lastUsed = now,
                            .size = put.bytes.size()});
}

QList<CachedFile> DiskFileCache::files() {
  open();
  QList<Entry> entries = entries_.values();
  // std::sort is not stable, so entries with equal lastUsed come out in no fixed order.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.lastUsed > b.lastUsed; });
  QList<CachedFile> files;
  for (const Entry& entry : entries) files.append(describe(entry));
  return files;
}

void DiskFileCache::open() {
  if (opened_) return;
  ensurePrivateDirectory(options_.directory);
  QHash<QString, QJsonObject> indexed;
  bool indexIntact = true;
  // Any std::system_error raised while reading is also caught, since it derives from
  // std::runtime_error. A broken index forces a save even when no file changes.
  try {
    indexed = readIndex(pathOf(kIndexName));
  } catch (const std::runtime_error& error) {
    qWarning().noquote() << QString::fromUtf8(error.what()) + QStringLiteral("; it is rebuilt from the files");
    indexIntact = false;
  }
  const QDateTime now = clock_.now();
  bool changed = !indexIntact;
  const QFileInfoList onDisk =
      QDir(options_.directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& info : onDisk) {
    if (info.fileName() == kIndexName) continue;
    const QString id = fileCacheIdOfFileName(info.fileName());
    const auto known = indexed.constFind(id);
    // Because names are sorted, "<id>.jpg" is kept and a later "<id>.png" is deleted, even when
    // the index names the .png. The .jpg then enters as a rebuilt entry.
    if (id.isEmpty() || entries_.contains(id)) {
      // A partial download, a stray file, or a second file of one key.
      QFile::remove(info.absoluteFilePath());
      changed = true;
      continue;
    }
    Entry entry{.fileName = info.fileName(), .size = info.size()};
    // Indexed data applies only when the index names this exact file; otherwise the file is
    // treated as unexplained.
    if (known != indexed.cend() && known->value(QStringLiteral("file")).toString() == info.fileName()) {
      entry.key = known->value(QStringLiteral("key")).toString();
      entry.url = QUrl(known->value(QStringLiteral("url")).toString());
      if (known->value(QStringLiteral("etag")).isString()) entry.etag = known->value(QStringLiteral("etag")).toString();
      entry.validTill = timeOf(known->value(QStringLiteral("validTill")));
      entry.lastUsed = timeOf(known->value(QStringLiteral("lastUsed")));
    } else {
      // Example: a file last written at time T is valid until T plus 30 days and counts as last
      // used at T. A file older than that is removed just below.
      const QDateTime written = info.lastModified().toUTC();
      entry.validTill = written.addSecs(std::chrono::duration_cast<std::chrono::seconds>(kDefaultValidity).count());
      entry.lastUsed = written;
      changed = true;
    }
    // Expired files go even when the index still explains them.
    if (entry.validTill <= now) {
      QFile::remove(info.absoluteFilePath());
      changed = true;
      continue;
    }
    entries_.insert(id, entry);
  }
  // A count mismatch means the index lists entries whose files are gone.
  if (entries_.size() != indexed.size()) changed = true;
  opened_ = true;
  // No id is empty, so an empty keep spares nothing.
  const bool evicted = evict(QString());
  if (changed || evicted) save();
}

void DiskFileCache::save() const {
  QJsonArray files;
  for (const Entry& entry : entries_) {
    QJsonObject object{{QStringLiteral("key"), entry.key},
                       {QStringLiteral("file"), entry.fileName},
                       {QStringLiteral("url"), entry.url.toString(QUrl::FullyEncoded)},
                       {QStringLiteral("validTill"), double(millisecondsOf(entry.validTill))},
                       {QStringLiteral("lastUsed"), double(millisecondsOf(entry.lastUsed))}};
    // The etag field is left out when there is none, which is how open() tells an absent tag from
    // an empty one.
    if (entry.etag) object.insert(QStringLiteral("etag"), *entry.etag);
    files.append(object);
  }
  writePrivateFile(pathOf(kIndexName),
                   QJsonDocument(QJsonObject{{QStringLiteral("files"), files}}).toJson(QJsonDocument::Compact));
}

bool DiskFileCache::evict(const QString& keep) {
  qint64 total = 0;
  // The sum uses the recorded sizes, not a fresh look at the disk.
  for (const Entry& entry : entries_) total += entry.size;
  if (total <= options_.maxBytes) return false;
  const QDateTime now = clock_.now();
  QList<QString> order = entries_.keys();
  // Files past their validity first, then the least recently used.
  std::sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
    const Entry& first = entries_[a];
    const Entry& second = entries_[b];
    const bool firstExpired = first.validTill <= now;
    const bool secondExpired = second.validTill <= now;
    // Example: with a bound of 100 and entries A (60, expired), B (50, oldest) and C (30), the
    // total is 140. The order is A, B, C, and removing A leaves 80, so B and C stay.
    if (firstExpired != secondExpired) return firstExpired;
    return first.lastUsed < second.lastUsed;
  });
  bool removed = false;
  for (const QString& id : order) {
    if (total <= options_.maxBytes) break;
    // If the kept entry alone exceeds the bound, every other entry is removed and the total stays
    // above it.
    if (id == keep) continue;
    total -= entries_[id].size;
    removeEntry(id);
    removed = true;
  }
  return removed;
}

void DiskFileCache::removeEntry(const QString& id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  // The entry is dropped even if the file could not be removed.
  QFile::remove(pathOf(found->fileName));
  entries_.erase(found);
}

CachedFile DiskFileCache::store(const QString& id, Entry entry) {
  // A file with the same name is overwritten in place by whoever wrote it, so only a differently
  // named file needs deleting.
  if (const auto previous = entries_.constFind(id); previous != entries_.cend() && previous->fileName != entry.fileName) {
    QFile::remove(pathOf(previous->fileName));
  }
  entries_.insert(id, entry);
  evict(id);
  // The index is saved whether or not eviction removed anything.
  save();
  return describe(entry);
}

// lastUsed and size stay internal to the cache.
CachedFile DiskFileCache::describe(const Entry& entry) const {
  return CachedFile{.key = entry.key,
                    .path = pathOf(entry.fileName),
                    .url = entry.url,
                    .etag = entry.etag,
                    .validTill = entry.validTill};
}

// The directory is joined as given, without normalising.
QString DiskFileCache::pathOf(const QString& fileName) const { return options_.directory + u'/' + fileName; }

}  // namespace kestrix::platform
