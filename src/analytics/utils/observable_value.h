#pragma once

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kestrix::analytics {

// Holds one value and tells its listeners of every change, synchronously and in order of
// registration. Setting a value equal to the held one (for pointers: the same object) tells
// no one; a new listener is called at once with the current value. Listeners may add or
// remove listeners and set the value while being told.
template <typename T>
class ObservableValue {
 public:
  using Listener = std::function<void(const T&)>;
  // Removes the listener it was returned for; calling it again does nothing.
  using Remover = std::function<void()>;

  explicit ObservableValue(T initial = T{}) : value_(std::move(initial)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& value() const { return value_; }

  void setValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->active) entry->listener(value_);
    }
  }

  Remover addListener(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
    entries_.push_back(entry);
    entry->listener(value_);
    return [this, weak = std::weak_ptr<Entry>(entry)] {
      const auto entry = weak.lock();
      if (!entry || !entry->active) return;
      entry->active = false;
      std::erase(entries_, entry);
    };
  }

  qsizetype listenerCount() const { return qsizetype(entries_.size()); }

 private:
  struct Entry {
    Listener listener;
    bool active;
  };

  T value_;
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace kestrix::analytics
