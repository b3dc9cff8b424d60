#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// Keeps the persisted analytics state: one JSON object per key.
class Store {
 public:
  virtual ~Store() = default;

  // The object stored under `key`, or nullopt when there is none. Throws StoreReadError when
  // the stored value cannot be read at all (I/O), anything else for a value that is not a
  // valid object.
  virtual QCoro::Task<std::optional<Json>> getPersisted(QString key) = 0;
  // Throws when the object cannot be stored.
  virtual QCoro::Task<> setPersisted(QString key, Json value) = 0;
};

}  // namespace kestrix::analytics
