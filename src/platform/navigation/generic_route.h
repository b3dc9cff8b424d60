#pragma once

#include <QVariant>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/navigation/route.h"

namespace kestrix::platform {

// A route whose result has the type T: `Navigator::push` of it answers std::optional<T>.
template <typename T>
class GenericRoute {
 public:
  explicit GenericRoute(std::unique_ptr<Route> route) : route_(std::move(route)) {}

  Route& route() const { return *route_; }
  std::unique_ptr<Route> takeRoute() && { return std::move(route_); }

  // A popped value as T: none when the route closed without a value or with a value of
  // another type. Numbers convert among the numeric types (QML hands over 3 as an int).
  static std::optional<T> read(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<T>()) return value.value<T>();
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (isNumber(value)) return value.value<T>();
    }
    return std::nullopt;
  }

 private:
  static bool isNumber(const QVariant& value) {
    switch (value.metaType().id()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Double:
      case QMetaType::Float:
        return true;
      default:
        return false;
    }
  }

  std::unique_ptr<Route> route_;
};

}  // namespace kestrix::platform
