#pragma once

#include <functional>
#include <memory>

#include "analytics/state/persisted_state_base.h"
#include "analytics/utils/observable_value.h"

namespace kestrix::analytics {

// One persisted slice holding a value of type T (see PersistedStateBase for loading and
// writing). The value is shared: readers get the slice's own object, and a new object set
// with setState() is announced to the listeners and written.
template <typename T>
class PersistedState : public PersistedStateBase {
 public:
  using Value = std::shared_ptr<T>;
  using ToJson = std::function<Json(const T&)>;
  using FromJson = std::function<T(const Json&)>;
  using FirstValue = std::function<QCoro::Task<T>()>;

  PersistedState(QString key, std::shared_ptr<Store> store, ToJson toJson, FromJson fromJson,
                 FirstValue firstValue)
      : PersistedStateBase(std::move(key), std::move(store)),
        toJson_(std::move(toJson)),
        fromJson_(std::move(fromJson)),
        firstValue_(std::move(firstValue)) {
    // Registered before loading, so the loaded value is written back once.
    value_.addListener([this](const Value& value) {
      if (value) onValueChanged();
    });
  }

  // The value once loaded; early readers wait for it. Throws the load error.
  QCoro::Task<Value> state() {
    if (!isReady()) co_await waitUntilLoaded();
    co_return value_.value();
  }

  // The current value, null until loaded.
  const Value& value() const { return value_.value(); }

  // Sets a present value; before the slice is ready this logs a warning first.
  void setState(Value value) {
    warnIfNotReady();
    if (value) value_.setValue(std::move(value));
  }
  void setState(T value) { setState(std::make_shared<T>(std::move(value))); }

  // Calls `listener` with every present value the slice takes, at once with the current one.
  typename ObservableValue<Value>::Remover addListener(std::function<void(const Value&)> listener) {
    return value_.addListener([listener = std::move(listener)](const Value& value) {
      if (value) listener(value);
    });
  }

 protected:
  void setFromJson(const Json& json) override {
    value_.setValue(std::make_shared<T>(fromJson_(json)));
  }

  QCoro::Task<> setFirstValue() override {
    const std::weak_ptr<const char> alive = this->lifetime();
    QCoro::Task<T> making = firstValue_();
    T first = co_await std::move(making);
    if (alive.expired()) co_return;
    value_.setValue(std::make_shared<T>(std::move(first)));
  }

  std::optional<Json> currentJson() const override {
    if (!value_.value()) return std::nullopt;
    return toJson_(*value_.value());
  }

 private:
  ToJson toJson_;
  FromJson fromJson_;
  FirstValue firstValue_;
  ObservableValue<Value> value_{nullptr};
};

}  // namespace kestrix::analytics
