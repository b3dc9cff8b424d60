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

QCoro::Task<> InMemorySnapshotStore::remove(const QString& key) {
  texts_.remove(key);
  co_return;
}

}  // namespace kestrix::platform
