#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "platform/paths/app_paths.h"
#include "platform/state/box_snapshot_store.h"
#include "platform/storage/record_store.h"

namespace kestrix::app {

// The App's local storage: the record store and the snapshot store of the persisted state
// holders, both in the application-support directory.
class LocalStorage {
 public:
  // The storage opened by initHive(); throws before that.
  static LocalStorage& instance();

  platform::RecordStore& records() { return records_; }
  const platform::AppPaths& paths() const { return paths_; }

 private:
  friend QCoro::Task<> initHive(platform::AppPaths paths);
  explicit LocalStorage(platform::AppPaths paths) : paths_(std::move(paths)) {}

  platform::AppPaths paths_;
  platform::RecordStore records_;
  std::unique_ptr<platform::BoxSnapshotStore> snapshots_;
};

// Opens local storage: initialises the record store in the application-support directory
// of `paths`, registers the record adapters, and installs the snapshot store that persisted
// state holders use. A box opened past damage is reported as "Damaged box <name>"; an
// unreadable snapshot box is set aside and starts empty, as every box of the App does. When
// the engine binding goes (the App ends), the snapshots the store kept back after a failed
// write are written once more.
QCoro::Task<> initHive(platform::AppPaths paths);

}  // namespace kestrix::app
