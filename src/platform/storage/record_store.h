#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/async/clock.h"
#include "platform/storage/adapter_registry.h"
#include "platform/storage/box.h"
#include "platform/storage/record_box.h"
#include "platform/storage/storage_error.h"

namespace kestrix::platform {

// Named boxes of records in one directory (the app's application-support directory).
//
// Box names are file-name safe: not empty, at most 200 bytes of UTF-8, not "." or "..",
// without '/', '\\' or control characters. A box lives in the file "<name>.box": an
// append-only log of checksummed frames, flushed before each write is acknowledged, so a
// process killed at any moment keeps every acknowledged write. Directories are created
// 0700 and files 0600; a box file and its set-aside copies are made 0600 when the box is
// opened. A box may be encrypted with a 32-byte key (AES-256-GCM per frame).
//
// A log damaged before its end (a frame whose checksums fail) opens with the records in
// front of the damage: the damaged file is set aside (see moveBoxAside), the kept records
// go to a new file, and the damage is reported to the damage reporter. Only the newest
// kKeptAsideCopies set-aside copies of a box are kept. A box file that another process holds
// is in use (BoxInUseError), never damaged: it is neither read nor set aside.
//
// Everything runs on the caller's thread; the tasks complete without waiting on the event
// loop (the file work is small and synchronous). Errors are StorageError.
class RecordStore {
 public:
  static constexpr qint64 kDefaultCompactionThreshold = 64 * 1024;
  // Set-aside copies kept per box; older ones go when another is set aside.
  static constexpr qsizetype kKeptAsideCopies = 3;
  // Told about a box opened past damage; the error names the damage and the set-aside file.
  using DamageReporter = std::function<void(const QString& boxName, const StorageError& damage)>;

  explicit RecordStore(Clock& clock = Clock::system());
  ~RecordStore();  // closes every open box
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // Creates the directory (0700) when missing. Throws StorageError when it cannot, or when
  // boxes are open.
  void init(const QString& directory);
  QString directory() const;

  // Registers an adapter (see AdapterRegistry::registerAdapter); throws StorageError for a
  // duplicate or out-of-range type id.
  void registerAdapter(std::shared_ptr<const RecordAdapter> adapter);
  const AdapterRegistry& adapters() const;

  // Overwritten records a box's log may gather before it is compacted; applies to boxes
  // opened afterwards.
  void setCompactionThreshold(qint64 bytes);
  // Without a reporter, damage is logged as a warning.
  void setDamageReporter(DamageReporter reporter);

  // Opens the box `name`, creating it when missing, and reads every record. Opening a box
  // that is already open answers the same box, provided the type and key match. Throws
  // StorageError: invalid name, store not initialised, unreadable or corrupt box, a record
  // of another type than T, an encrypted box without its key (or a wrong key), a plain box
  // opened with a key, a key that is not 32 bytes; BoxInUseError for a box in use by
  // another process.
  template <typename T>
  QCoro::Task<Box<T>> openBox(QString name,
                              std::optional<QByteArray> encryptionKey = std::nullopt) {
    std::shared_ptr<RecordBox> box = co_await openRecordBox(
        std::move(name), detail::boxValueType<T>(), std::move(encryptionKey));
    co_return Box<T>(std::move(box));
  }

  // The untyped form of openBox; `valueType` invalid for a box of any values.
  QCoro::Task<std::shared_ptr<RecordBox>> openRecordBox(QString name, QMetaType valueType,
                                                        std::optional<QByteArray> encryptionKey);

  // A new, empty box that lives in memory only, for records that must not outlive the
  // process. It touches no file, is not one of the store's open boxes (isBoxOpen() does not
  // see it) and forgets its records when closed. Throws StorageError for an invalid name.
  template <typename T>
  Box<T> openMemoryBox(const QString& name) const {
    validateBoxName(name);
    return Box<T>(RecordBox::inMemory(name, detail::boxValueType<T>(), m_adapters));
  }

  bool isBoxOpen(const QString& name) const;
  // Closing a box that is not open does nothing.
  void closeBox(const QString& name);
  void closeAll();

  // Closes the box when open and removes its file; a missing box is not an error.
  QCoro::Task<void> deleteBoxFromDisk(QString name);
  bool boxExists(const QString& name) const;
  // Closes the box when open and renames its file to
  // "<name>.box.aside-<UTC yyyyMMddTHHmmsszzz>Z" (plus "-<n>" when taken), keeping it for
  // inspection; the box then no longer exists. Answers the new path. Throws StorageError
  // when the box has no file, BoxInUseError when another process holds it (the file stays).
  QCoro::Task<QString> moveBoxAside(QString name);

  // Throws StorageError naming the rule that `name` breaks.
  static void validateBoxName(const QString& name);

 private:
  QString boxPath(const QString& name) const;
  // A free name for a set-aside copy of the box file, stamped with the time.
  QString asidePath(const QString& name) const;
  void makeAsideCopiesPrivate(const QString& name) const;
  // Removes the box's set-aside copies but the newest kKeptAsideCopies, `newest` (the copy
  // just set aside) always among them. A copy that cannot be removed is logged.
  void removeOldAsideCopies(const QString& name, const QString& newest) const;
  void reportDamage(const QString& name, const QString& damage, const QString& asideFile) const;
  void ensureInitialised() const;

  Clock& m_clock;
  QString m_directory;
  std::shared_ptr<AdapterRegistry> m_adapters;
  qint64 m_compactionThreshold = kDefaultCompactionThreshold;
  DamageReporter m_damageReporter;
  QHash<QString, std::shared_ptr<RecordBox>> m_open;
};

}  // namespace kestrix::platform
