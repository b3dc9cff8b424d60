/*
 * Holds the process-wide default snapshot store as a plain pointer, null until setGlobal is
 * called; it owns nothing.
 */
#include "platform/state/snapshot_store.h"

namespace kestrix::platform {
namespace {
SnapshotStore* globalStore = nullptr;
}

SnapshotStore* SnapshotStore::global() { return globalStore; }

void SnapshotStore::setGlobal(SnapshotStore* store) { globalStore = store; }

}  // namespace kestrix::platform
