#pragma once

#include <QHash>
#include <QStringList>
#include <stdexcept>

#include "analytics/state/store.h"
#include "analytics/state/store_read_error.h"

namespace kestrix::analytics::test {

// A store in memory that counts its writes and can be made to fail them, and its reads.
class MemoryStore : public Store {
 public:
  QHash<QString, Json> values;
  QStringList writes;  // the key of every write, in order
  bool failWrites = false;
  QHash<QString, int> failingReads;  // per key, the next reads that fail as I/O errors

  QCoro::Task<std::optional<Json>> getPersisted(QString key) override {
    if (failingReads.value(key) > 0) {
      --failingReads[key];
      throw StoreReadError(QStringLiteral("Cannot read %1: input/output error").arg(key));
    }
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
