#pragma once

#include <QHash>

#include "platform/state/snapshot_store.h"

namespace kestrix::platform {

// A snapshot store that keeps its texts in memory, for tests.
class InMemorySnapshotStore final : public SnapshotStore {
 public:
  std::optional<QString> read(const QString& key) const override;
  QCoro::Task<> write(const QString& key, const QString& json) override;
  // Never fails, so a write is always a write now.
  QCoro::Task<> writeNow(const QString& key, const QString& json) override;

  int writeCount() const { return writes_; }

 private:
  QHash<QString, QString> texts_;
  int writes_ = 0;
};

}  // namespace kestrix::platform
