#include "app/local_storage.h"

#include <stdexcept>

#include "app/record_adapters.h"
#include "kestrix_core/common/capture_exception.h"

namespace kestrix::app {
namespace {
std::unique_ptr<LocalStorage> storage;
}

LocalStorage& LocalStorage::instance() {
  if (!storage) throw std::logic_error("Local storage is not open");
  return *storage;
}

QCoro::Task<> initHive(platform::AppPaths paths) {
  std::unique_ptr<LocalStorage> opened(new LocalStorage(std::move(paths)));
  opened->records_.init(opened->paths_.applicationSupportDir());
  opened->records_.setDamageReporter([](const QString& name, const platform::StorageError& damage) {
    core::captureException(std::make_exception_ptr(damage), QStringLiteral("Damaged box ") + name);
  });
  registerRecordAdapters(opened->records_);
  opened->snapshots_ = co_await platform::BoxSnapshotStore::open(opened->records_);
  platform::SnapshotStore::setGlobal(opened->snapshots_.get());
  storage = std::move(opened);
}

}  // namespace kestrix::app
