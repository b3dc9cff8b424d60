#include "app/local_storage.h"

#include <stdexcept>

#include "app/record_adapters.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "platform/async/detach.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"

namespace kestrix::app {
namespace {
std::unique_ptr<LocalStorage> storage;
}  // namespace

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
  platform::Box<QString> snapshots = co_await core::openBoxAndRecreateIfNeed<QString>(
      opened->records_, QString::fromLatin1(platform::BoxSnapshotStore::kBoxName));
  opened->snapshots_ = std::make_unique<platform::BoxSnapshotStore>(std::move(snapshots));
  platform::SnapshotStore::setGlobal(opened->snapshots_.get());
  storage = std::move(opened);
  // Snapshots a full disk held back are written again with the store's next write, when the App
  // goes to the background (where the phone may end it without a word) and when it ends with the
  // engine binding.
  if (platform::EngineBinding::exists()) {
    const auto writeKept = [] {
      if (storage) detach(storage->snapshots_->writeKept(), QStringLiteral("writing the kept snapshots"));
    };
    platform::EngineBinding& binding = platform::EngineBinding::instance();
    platform::applicationStateObserver().stream().listen(&binding, [writeKept](const platform::AppLifecycleState& state) {
      if (state == platform::AppLifecycleState::paused) writeKept();
    });
    QObject::connect(&binding, &QObject::destroyed, writeKept);
  }
}

}  // namespace kestrix::app
