#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Where persisted state holders keep their JSON snapshots, one text per holder name.
// Reads come from memory and answer the last snapshot handed to write(), whether or not it
// has reached the disk yet; writes are applied in the order they are issued.
class SnapshotStore {
 public:
  virtual ~SnapshotStore() = default;

  virtual std::optional<QString> read(const QString& key) const = 0;
  // Makes `json` the key's snapshot. A snapshot that cannot be written is not dropped: the
  // store keeps it and writes it with its next write (and its owner has it written when the
  // App ends); the failure is thrown all the same.
  virtual QCoro::Task<> write(const QString& key, const QString& json) = 0;
  // Writes `json` as the key's snapshot now or not at all: when it cannot be written it is
  // not kept, the key's snapshot stays what it was, and the failure is thrown.
  virtual QCoro::Task<> writeNow(const QString& key, const QString& json) = 0;

  // The store that persisted state holders use unless given another; installed at start-up.
  static SnapshotStore* global();
  static void setGlobal(SnapshotStore* store);
};

}  // namespace kestrix::platform
