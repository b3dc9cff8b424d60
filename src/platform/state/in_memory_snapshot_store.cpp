/*
 * Keeps snapshots in a hash; write and writeNow both store at once and count each write for tests.
 */
#include "platform/state/in_memory_snapshot_store.h"

namespace kestrix::platform {

std::optional<QString> InMemorySnapshotStore::read(const QString& key) const {
  auto it = texts_.constFind(key);
  if (it == texts_.constEnd()) return std::nullopt;
  return *it;
}

QCoro::Task<> InMemorySnapshotStore::write(const QString& key, const QString& json) {
  texts_.insert(key, json);
  ++writes_;
  co_return;
}

// Counted in writeCount like any write.
QCoro::Task<> InMemorySnapshotStore::writeNow(const QString& key, const QString& json) { return write(key, json); }

}  // namespace kestrix::platform
