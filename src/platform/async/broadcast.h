#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kestrix::platform {

// Ends one listener's subscription to a Broadcast; values not yet delivered to it are
// dropped. Dropping the object does not unsubscribe.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> active) : active_(std::move(active)) {}

  void cancel() {
    if (active_) *active_ = false;
  }
  bool isActive() const { return active_ && *active_; }

 private:
  std::shared_ptr<bool> active_;
};

// A broadcast stream of values. Each value goes to the listeners subscribed when it was
// added; they receive it later, from the event loop, never inside add(). Values added
// while nobody listens are dropped, and late listeners get nothing of the past.
template <typename T>
class Broadcast {
 public:
  // `context` bounds the subscription: it ends when `context` is destroyed, and the
  // callback runs on the thread of `context`.
  Subscription listen(QObject* context, std::function<void(const T&)> onValue) {
    auto active = std::make_shared<bool>(true);
    listeners_.push_back({context, std::move(onValue), active});
    return Subscription(active);
  }

  void add(const T& value) {
    std::erase_if(listeners_, [](const Listener& l) { return !*l.active || !l.context; });
    for (const Listener& listener : listeners_) {
      QMetaObject::invokeMethod(
          listener.context.data(),
          [value, onValue = listener.onValue, active = listener.active] {
            if (*active) onValue(value);
          },
          Qt::QueuedConnection);
    }
  }

  bool hasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const Listener& l) { return *l.active && l.context; });
  }

 private:
  struct Listener {
    QPointer<QObject> context;
    std::function<void(const T&)> onValue;
    std::shared_ptr<bool> active;
  };

  std::vector<Listener> listeners_;
};

}  // namespace kestrix::platform
