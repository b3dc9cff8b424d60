#pragma once

#include "platform/state/snapshot_store.h"
#include "platform/storage/box.h"

namespace kestrix::platform {

class RecordStore;

// The snapshot store of the running app: one record box of JSON texts, "hydrated_box",
// keyed by the state holder's name.
class BoxSnapshotStore final : public SnapshotStore {
 public:
  static constexpr auto kBoxName = "hydrated_box";

  // Opens the box in `store` (without encryption).
  static QCoro::Task<std::unique_ptr<BoxSnapshotStore>> open(RecordStore& store);

  std::optional<QString> read(const QString& key) const override;
  QCoro::Task<> write(const QString& key, const QString& json) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  explicit BoxSnapshotStore(Box<QString> box) : box_(std::move(box)) {}

  Box<QString> box_;
};

}  // namespace kestrix::platform
