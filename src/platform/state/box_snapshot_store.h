#pragma once

#include <QMap>

#include "platform/state/snapshot_store.h"
#include "platform/storage/box.h"

namespace kestrix::platform {

// The snapshot store of the running app: one record box of JSON texts, "hydrated_box",
// keyed by the state holder's name. The box is opened by the caller, which decides how an
// unreadable one is recovered.
//
// A snapshot the box cannot take (a full disk) is kept in memory, where reads find it, and
// every later write puts the kept snapshots in the same log frame as its own, all or none;
// writeKept() writes them without a new one, for the end of the App.
class BoxSnapshotStore final : public SnapshotStore {
 public:
  static constexpr auto kBoxName = "hydrated_box";

  explicit BoxSnapshotStore(Box<QString> box) : box_(std::move(box)) {}

  std::optional<QString> read(const QString& key) const override;
  QCoro::Task<> write(const QString& key, const QString& json) override;
  QCoro::Task<> writeNow(const QString& key, const QString& json) override;
  // Writes the kept snapshots, if any; throws as a write does (they stay kept).
  QCoro::Task<> writeKept();

 private:
  // Writes the kept snapshots, `fresh` ones in place of those kept under the same names, in
  // one frame; those written are no longer kept.
  QCoro::Task<> writeFrame(QMap<QString, QString> fresh);

  Box<QString> box_;
  QMap<QString, QString> kept_;
};

}  // namespace kestrix::platform
