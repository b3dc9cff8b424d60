#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/storage/box_key.h"

namespace kestrix::platform {

class AdapterRegistry;
class BoxFile;

// An open box of records, untyped: values are QVariants as BinaryReader returns them.
// Obtained from RecordStore (openRecordBox, or openBox<T> which wraps one in Box<T>).
//
// Reads are synchronous and served from memory. Writes are applied in the order they are
// issued: each one is encoded, appended to the box's log and flushed to disk
// (fdatasync) before its task completes, and only then becomes visible to reads, in the
// form a reopened box would read it (an int put is read back as qint64, for example). A write
// that fails throws StorageError from its task and changes nothing, in memory or on disk; a
// record that its adapter cannot read back is refused that way too. After a failed flush
// the state of the file is unknown and the box refuses further writes until it is reopened
// or rewritten (compact, clear).
//
// A box may also live in memory only: it has no file and no path, takes writes the same
// way (encoded and read back, so values read as from a file) and loses them when closed.
//
// Once the box is closed, everything but name(), path(), valueType() and isOpen() throws
// StorageError. Writing to the box while iterating over entries() invalidates the
// iteration.
class RecordBox {
 public:
  // Use RecordStore::openRecordBox. Opens (or creates) the log at `path` and reads every
  // record; a record that cannot be read, a wrong key or a record whose type is not
  // `valueType` (when valid) throws StorageError; a file locked by another process throws
  // BoxInUseError. A log damaged before its end gives the records in front of the damage,
  // and damage() says so.
  static std::shared_ptr<RecordBox> open(QString name, QString path, QMetaType valueType,
                                         std::optional<QByteArray> encryptionKey,
                                         std::shared_ptr<const AdapterRegistry> adapters,
                                         qint64 compactionThreshold);
  // Use RecordStore::openMemoryBox. An empty box without a file.
  static std::shared_ptr<RecordBox> inMemory(QString name, QMetaType valueType,
                                             std::shared_ptr<const AdapterRegistry> adapters);
  ~RecordBox();
  RecordBox(const RecordBox&) = delete;
  RecordBox& operator=(const RecordBox&) = delete;

  const QString& name() const;
  // Empty for a box in memory.
  const QString& path() const;
  // The damage found when opening (where, what), until setDamagedFileAside(); the box
  // refuses writes meanwhile.
  const std::optional<QString>& damage() const;
  // Renames the damaged file to `target` and writes the records read in front of the damage
  // to a new file at path(). Throws StorageError (the box then still refuses writes).
  void setDamagedFileAside(const QString& target);
  // The type every value must have; invalid for a box of any values.
  QMetaType valueType() const;
  bool isEncrypted() const;
  // Whether the box was opened with this key (nullopt: without encryption).
  bool hasKey(const std::optional<QByteArray>& encryptionKey) const;
  bool isOpen() const;

  // nullopt when the key is absent; an invalid QVariant when a null value is stored.
  std::optional<QVariant> get(const BoxKey& key) const;
  bool containsKey(const BoxKey& key) const;
  // In ascending key order.
  QList<BoxKey> keys() const;
  QVariantList values() const;
  const std::map<BoxKey, QVariant>& entries() const;
  qsizetype length() const;
  bool isEmpty() const;

  QCoro::Task<void> put(BoxKey key, QVariant value);
  // All or nothing: one log frame; an empty list writes nothing.
  QCoro::Task<void> putAll(QList<std::pair<BoxKey, QVariant>> entries);
  // Stores under one above the largest integer key in the box (0 when it has none) and
  // answers that key.
  QCoro::Task<qint64> add(QVariant value);
  // Removing absent keys is not an error.
  QCoro::Task<void> remove(BoxKey key);
  QCoro::Task<void> removeAll(QList<BoxKey> keys);
  QCoro::Task<void> clear();
  // Rewrites the log with only the current records (also done on its own when the log holds
  // more than `compactionThreshold` bytes of overwritten records and more dead than live).
  QCoro::Task<void> compact();

  // Releases the file; the box stays readable on disk (a box in memory forgets its
  // records). Closing twice is harmless.
  void close();

 private:
  RecordBox(QString name, QString path, QMetaType valueType,
            std::shared_ptr<const AdapterRegistry> adapters, qint64 compactionThreshold);

  struct Change {
    BoxKey key;
    std::optional<QVariant> value;  // nullopt removes the key
  };

  void ensureOpen() const;
  void checkValueType(const BoxKey& key, const QVariant& value) const;
  void load();
  QByteArray encode(const QList<Change>& changes) const;
  // The changes of a log payload; `sizes` gets the bytes of each.
  QList<Change> decode(const QByteArray& payload, QList<qint64>& sizes) const;
  void applyChanges(const QList<Change>& changes, const QList<qint64>& sizes, qint64 frameSize);
  void commit(const QList<Change>& changes);
  void rewrite(bool keepEntries);
  void compactIfWorthIt();

  QString m_name;
  QString m_path;
  QMetaType m_valueType;
  std::shared_ptr<const AdapterRegistry> m_adapters;
  qint64 m_compactionThreshold;
  std::unique_ptr<BoxFile> m_file;  // none for a box in memory
  bool m_open = false;
  std::optional<QString> m_damage;
  std::map<BoxKey, QVariant> m_entries;
  // Bytes of the log that hold each key's current record, to tell live from dead bytes.
  QHash<BoxKey, qint64> m_liveBytes;
  qint64 m_liveTotal = 0;
};

}  // namespace kestrix::platform
