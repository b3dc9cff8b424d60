#pragma once

#include "platform/state/snapshot_store.h"
#include "platform/storage/box.h"

namespace kestrix::platform {

// The snapshot store of the running app: one record box of JSON texts, "hydrated_box",
// keyed by the state holder's name. The box is opened by the caller, which decides how an
// unreadable one is recovered.
class BoxSnapshotStore final : public SnapshotStore {
 public:
  static constexpr auto kBoxName = "hydrated_box";

  explicit BoxSnapshotStore(Box<QString> box) : box_(std::move(box)) {}

  std::optional<QString> read(const QString& key) const override;
  QCoro::Task<> write(const QString& key, const QString& json) override;
  QCoro::Task<> remove(const QString& key) override;

 private:
  Box<QString> box_;
};

}  // namespace kestrix::platform
