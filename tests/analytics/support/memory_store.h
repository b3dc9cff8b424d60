#pragma once

#include <QHash>
#include <QStringList>
#include <stdexcept>

#include "analytics/state/store.h"

namespace kestrix::analytics::test {

// A store in memory that counts its writes and can be made to fail them.
class MemoryStore : public Store {
 public:
  QHash<QString, Json> values;
  QStringList writes;  // the key of every write, in order
  bool failWrites = false;

  QCoro::Task<std::optional<Json>> getPersisted(QString key) override {
    const auto it = values.constFind(key);
    if (it == values.constEnd()) co_return std::nullopt;
    co_return *it;
  }

  QCoro::Task<> setPersisted(QString key, Json value) override {
    writes.append(key);
    if (failWrites) throw std::runtime_error("disk full");
    values.insert(key, std::move(value));
    co_return;
  }

  int writeCount(const QString& key) const { return int(writes.count(key)); }
};

}  // namespace kestrix::analytics::test
