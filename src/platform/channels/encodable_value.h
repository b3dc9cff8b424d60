#pragma once

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/channels/custom_encodable_value.h"
#include "platform/channels/encodable_map.h"

class QDebug;

namespace kestrix::platform {

using EncodableList = std::vector<EncodableValue>;

// A value that the standard message codec can carry: null, bool, 32/64-bit integers,
// double, string, byte list, typed number lists, list, map and extension values.
// int32 and int64 alternatives holding the same number compare equal, since the codec
// writes every integer that fits in 32 bits as int32.
class EncodableValue {
 public:
  using Variant = std::variant<std::monostate, bool, qint32, qint64, double, QString, QByteArray,
                               std::vector<qint32>, std::vector<qint64>, std::vector<double>,
                               EncodableList, EncodableMap, CustomEncodableValue>;

  EncodableValue() = default;
  EncodableValue(std::nullptr_t) {}
  EncodableValue(bool value) : value_(value) {}
  // Integers up to 32 bits are held as int32, wider ones as int64.
  template <std::integral T>
  requires(!std::same_as<T, bool>) EncodableValue(T value) {
    static_assert(std::is_signed_v<T> || sizeof(T) < 8, "unsigned 64-bit integers do not fit");
    if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
      value_ = static_cast<qint32>(value);
    } else {
      value_ = static_cast<qint64>(value);
    }
  }
  template <std::floating_point T>
  EncodableValue(T value) : value_(static_cast<double>(value)) {}
  EncodableValue(QString value) : value_(std::move(value)) {}
  EncodableValue(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
  // Other pointers would silently become bool.
  EncodableValue(const void*) = delete;
  EncodableValue(QByteArray value) : value_(std::move(value)) {}
  EncodableValue(std::vector<qint32> value) : value_(std::move(value)) {}
  EncodableValue(std::vector<qint64> value) : value_(std::move(value)) {}
  // A list of another 64-bit integer type (std::int64_t is long, qint64 long long).
  template <std::integral T>
  requires(sizeof(T) == 8 && std::is_signed_v<T> && !std::same_as<T, qint64>)
      EncodableValue(const std::vector<T>& value)
      : value_(std::vector<qint64>(value.begin(), value.end())) {}
  EncodableValue(std::vector<double> value) : value_(std::move(value)) {}
  EncodableValue(EncodableList value) : value_(std::move(value)) {}
  EncodableValue(EncodableMap value) : value_(std::move(value)) {}
  EncodableValue(CustomEncodableValue value) : value_(std::move(value)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

  template <typename T>
  bool holds() const {
    return std::holds_alternative<T>(value_);
  }
  // The held T, or nullptr when the value holds another alternative.
  template <typename T>
  const T* getIf() const {
    return std::get_if<T>(&value_);
  }
  template <typename T>
  T* getIf() {
    return std::get_if<T>(&value_);
  }
  // The held T; throws std::bad_variant_access for another alternative.
  template <typename T>
  const T& get() const {
    return std::get<T>(value_);
  }

  // The number of an int32 or int64 value.
  std::optional<qint64> toInt64() const;
  // The held extension value when it wraps a T, otherwise nullptr.
  template <typename T>
  const T* customIf() const {
    const auto* custom = getIf<CustomEncodableValue>();
    return custom ? custom->getIf<T>() : nullptr;
  }

  const Variant& variant() const { return value_; }
  // Short name of the held alternative ("null", "int32", "string", "map", ...).
  const char* typeName() const;
  // Consistent with operator==.
  std::size_t hash() const;

  friend bool operator==(const EncodableValue& a, const EncodableValue& b);

 private:
  Variant value_;
};

QDebug operator<<(QDebug debug, const EncodableValue& value);

}  // namespace kestrix::platform

template <>
struct std::hash<kestrix::platform::EncodableValue> {
  std::size_t operator()(const kestrix::platform::EncodableValue& value) const {
    return value.hash();
  }
};
