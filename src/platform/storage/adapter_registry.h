#pragma once

#include <QHash>
#include <QMetaType>
#include <array>
#include <memory>

#include "platform/storage/record_adapter.h"

namespace kestrix::platform {

// The record adapters of one store, by type id and by C++ type.
class AdapterRegistry {
 public:
  // Throws StorageError for a null adapter, a type id outside 0..223, or a type id or C++
  // type that already has an adapter.
  void registerAdapter(std::shared_ptr<const RecordAdapter> adapter);

  bool isRegistered(int typeId) const;
  // nullptr when none.
  const RecordAdapter* byTypeId(int typeId) const;
  const RecordAdapter* byMetaType(QMetaType type) const;

 private:
  std::array<std::shared_ptr<const RecordAdapter>, RecordAdapter::kMaxTypeId + 1> m_byId;
  QHash<int, const RecordAdapter*> m_byMetaTypeId;
};

}  // namespace kestrix::platform
