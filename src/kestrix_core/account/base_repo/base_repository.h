#pragma once

#include <QString>
#include <utility>

#include <qcoro/qcorotask.h>

#include "platform/storage/box.h"

namespace kestrix::core {

// A repository of one record kept in a box under a fixed key, with the current record in
// memory. put() makes a record current only once its write has completed, so a failed
// write leaves the previous record in place.
template <typename T>
class BaseRepository {
 public:
  BaseRepository(platform::Box<T> box, QString key, T current)
      : box_(std::move(box)), key_(std::move(key)), current_(std::move(current)) {}
  virtual ~BaseRepository() = default;

  const T& current() const { return current_; }

 protected:
  QCoro::Task<> put(T record) {
    co_await box_.put(key_, record);
    current_ = std::move(record);
  }

 private:
  platform::Box<T> box_;
  QString key_;
  T current_;
};

}  // namespace kestrix::core
