#include "platform/state/box_snapshot_store.h"

namespace kestrix::platform {

std::optional<QString> BoxSnapshotStore::read(const QString& key) const { return box_.get(key); }

QCoro::Task<> BoxSnapshotStore::write(const QString& key, const QString& json) {
  co_await box_.put(key, json);
}

QCoro::Task<> BoxSnapshotStore::remove(const QString& key) { co_await box_.remove(key); }

}  // namespace kestrix::platform
