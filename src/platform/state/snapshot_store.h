#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// Where persisted state holders keep their JSON snapshots, one text per holder name.
// Reads come from memory; writes are applied in the order they are issued.
class SnapshotStore {
 public:
  virtual ~SnapshotStore() = default;

  virtual std::optional<QString> read(const QString& key) const = 0;
  virtual QCoro::Task<> write(const QString& key, const QString& json) = 0;
  virtual QCoro::Task<> remove(const QString& key) = 0;

  // The store that persisted state holders use unless given another; installed at start-up.
  static SnapshotStore* global();
  static void setGlobal(SnapshotStore* store);
};

}  // namespace kestrix::platform
