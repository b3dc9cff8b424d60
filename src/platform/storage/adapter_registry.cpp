/*
 * Registers record adapters into an array indexed by type id, which owns them, and a hash from C++
 * meta-type id to the same adapter; lookups answer nullptr when nothing matches.
 */
#include "platform/storage/adapter_registry.h"

#include "platform/storage/storage_error.h"

namespace kestrix::platform {

void AdapterRegistry::registerAdapter(std::shared_ptr<const RecordAdapter> adapter) {
  if (!adapter) {
    throw StorageError(QStringLiteral("Cannot register a null record adapter"));
  }
  const int typeId = adapter->typeId();
  // Checked before indexing m_byId, sized kMaxTypeId + 1, so an id of -1 or kMaxTypeId + 1 throws
  // instead of reading past the array.
  if (typeId < 0 || typeId > RecordAdapter::kMaxTypeId) {
    throw StorageError(QStringLiteral("Record type id %1 is outside 0..%2")
                           .arg(typeId)
                           .arg(RecordAdapter::kMaxTypeId));
  }
  if (m_byId[typeId]) {
    throw StorageError(
        QStringLiteral("There is already a record adapter for type id %1").arg(typeId));
  }
  const QMetaType type = adapter->metaType();
  if (!type.isValid()) {
    throw StorageError(
        QStringLiteral("The record adapter for type id %1 has no C++ type").arg(typeId));
  }
  if (m_byMetaTypeId.contains(type.id())) {
    throw StorageError(QStringLiteral("There is already a record adapter for type '%1'")
                           .arg(QString::fromLatin1(type.name())));
  }
  // Written only after every check passes, so a rejected adapter leaves the registry unchanged;
  // the raw pointer stays valid while m_byId holds the shared_ptr.
  m_byMetaTypeId.insert(type.id(), adapter.get());
  m_byId[typeId] = std::move(adapter);
}

bool AdapterRegistry::isRegistered(int typeId) const { return byTypeId(typeId) != nullptr; }

const RecordAdapter* AdapterRegistry::byTypeId(int typeId) const {
  if (typeId < 0 || typeId > RecordAdapter::kMaxTypeId) {
    return nullptr;
  }
  return m_byId[typeId].get();
}

const RecordAdapter* AdapterRegistry::byMetaType(QMetaType type) const {
  return type.isValid() ? m_byMetaTypeId.value(type.id(), nullptr) : nullptr;
}

}  // namespace kestrix::platform
