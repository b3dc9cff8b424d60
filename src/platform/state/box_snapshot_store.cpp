#include "platform/state/box_snapshot_store.h"

#include "platform/storage/record_store.h"

namespace kestrix::platform {

QCoro::Task<std::unique_ptr<BoxSnapshotStore>> BoxSnapshotStore::open(RecordStore& store) {
  Box<QString> box = co_await store.openBox<QString>(QString::fromLatin1(kBoxName));
  co_return std::unique_ptr<BoxSnapshotStore>(new BoxSnapshotStore(std::move(box)));
}

std::optional<QString> BoxSnapshotStore::read(const QString& key) const { return box_.get(key); }

QCoro::Task<> BoxSnapshotStore::write(const QString& key, const QString& json) {
  co_await box_.put(key, json);
}

QCoro::Task<> BoxSnapshotStore::remove(const QString& key) { co_await box_.remove(key); }

}  // namespace kestrix::platform
