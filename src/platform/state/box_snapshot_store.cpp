#include "platform/state/box_snapshot_store.h"

#include <QList>
#include <utility>

namespace kestrix::platform {

std::optional<QString> BoxSnapshotStore::read(const QString& key) const {
  if (const auto kept = kept_.constFind(key); kept != kept_.cend()) return *kept;
  return box_.get(key);
}

QCoro::Task<> BoxSnapshotStore::write(const QString& key, const QString& json) {
  kept_.insert(key, json);
  return writeKept();
}

QCoro::Task<> BoxSnapshotStore::writeNow(const QString& key, const QString& json) {
  QMap<QString, QString> fresh;
  fresh.insert(key, json);
  return writeFrame(std::move(fresh));
}

QCoro::Task<> BoxSnapshotStore::writeKept() { return writeFrame({}); }

QCoro::Task<> BoxSnapshotStore::writeFrame(QMap<QString, QString> fresh) {
  const QMap<QString, QString> kept = kept_;
  QMap<QString, QString> texts = kept;
  texts.insert(fresh);
  QList<std::pair<BoxKey, QString>> entries;
  for (auto it = texts.cbegin(); it != texts.cend(); ++it) entries.append({it.key(), it.value()});
  // The task is made before it is awaited: GCC 12 destroys a temporary argument of an awaited
  // call twice.
  QCoro::Task<> written = box_.putAll(std::move(entries));
  co_await std::move(written);
  // Only what this frame held: a snapshot kept meanwhile waits for the next write.
  for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
    if (const auto now = kept_.constFind(it.key()); now != kept_.cend() && *now == it.value()) kept_.remove(it.key());
  }
}

}  // namespace kestrix::platform
