/*
 * Implements integer access, type names, hashing, equality and debug printing for EncodableValue.
 * Equality and hashing share one rule: an int32 and an int64 holding the same number are equal.
 * hash() therefore sends both through the int64 path before visiting the variant. Other
 * alternatives hash their variant index combined with their contents. Maps use an
 * order-independent sum, because map equality ignores order.
 */
#include "platform/channels/encodable_value.h"

#include <QDebug>
#include <QHashFunctions>

namespace kestrix::platform {
namespace {

// Folds `hash` into `seed` unevenly, so list hashes depend on element order.
std::size_t combine(std::size_t seed, std::size_t hash) {
  return seed ^ (hash + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t hashDouble(double value) {
  // 0.0 and -0.0 are equal, so they must hash alike.
  return std::hash<double>{}(value == 0.0 ? 0.0 : value);
}

template <typename T>
std::size_t hashRange(const T& values, std::size_t seed) {
  for (const auto& element : values) {
    if constexpr (std::is_same_v<std::decay_t<decltype(element)>, double>) {
      seed = combine(seed, hashDouble(element));
    } else {
      seed = combine(seed, std::hash<std::decay_t<decltype(element)>>{}(element));
    }
  }
  return seed;
}

}  // namespace

std::optional<qint64> EncodableValue::toInt64() const {
  if (const auto* v = getIf<qint32>()) return *v;
  if (const auto* v = getIf<qint64>()) return *v;
  return std::nullopt;
}

const char* EncodableValue::typeName() const {
  static constexpr const char* names[] = {
      "null",       "bool",       "int32",        "int64", "float64", "string", "uint8 list",
      "int32 list", "int64 list", "float64 list", "list",  "map",     "custom"};
  // The names must follow the order of the Variant alternatives. The assert catches a wrong count
  // but not a reordering.
  static_assert(std::size(names) == std::variant_size_v<Variant>);
  return names[value_.index()];
}

std::size_t EncodableValue::hash() const {
  // 2 is the variant index of qint32, so int32 5 and int64 5 both hash as combine(2, hash(5)).
  if (const auto integer = toInt64()) return combine(2, std::hash<qint64>{}(*integer));
  // Seeding with the variant index keeps an empty string, empty bytes and an empty list from
  // hashing alike; null hashes to 0.
  const std::size_t seed = value_.index();
  return std::visit(
      [seed](const auto& v) -> std::size_t {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return seed;
        } else if constexpr (std::is_same_v<T, bool>) {
          return combine(seed, v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, double>) {
          return combine(seed, hashDouble(v));
        } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
          return combine(seed, qHash(v));
        } else if constexpr (std::is_same_v<T, EncodableMap>) {
          // Order-independent, as map equality is.
          std::size_t sum = 0;
          // A sum does not depend on order. Each entry still ties its key's hash to its value's
          // hash.
          for (const auto& [key, value] : v) sum += combine(key.hash(), value.hash());
          return combine(seed, sum);
        } else if constexpr (std::is_same_v<T, CustomEncodableValue>) {
          // Only the wrapped type is hashed, so equal values of one type always hash alike, even
          // though all values of that type collide.
          return combine(seed, v.type().hash_code());
        } else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64>) {
          return seed;  // handled above
        } else {
          // Typed lists hash doubles through hashDouble. EncodableList elements use std::hash of
          // EncodableValue, which recurses into hash().
          return hashRange(v, seed);
        }
      },
      value_);
}

bool operator==(const EncodableValue& a, const EncodableValue& b) {
  // Values of different alternatives are equal only when both are integers holding the same
  // number.
  if (a.value_.index() != b.value_.index()) {
    const auto left = a.toInt64();
    const auto right = b.toInt64();
    return left && right && *left == *right;
  }
  return a.value_ == b.value_;
}

QDebug operator<<(QDebug debug, const EncodableValue& value) {
  // Restores the stream's spacing and quoting once printing ends, undoing nospace().
  const QDebugStateSaver saver(debug);
  debug.nospace();
  std::visit(
      [&debug](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          debug << "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          debug << (v ? "true" : "false");
        } else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, qint64> ||
                             std::is_same_v<T, double> || std::is_same_v<T, QString>) {
          debug << v;
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          // Bytes are shown as space-separated hex, for example bytes(0a ff).
          debug << "bytes(" << v.toHex(' ') << ")";
        } else if constexpr (std::is_same_v<T, EncodableMap>) {
          debug << "{";
          bool first = true;
          for (const auto& [key, entry] : v) {
            debug << (first ? "" : ", ") << key << ": " << entry;
            first = false;
          }
          debug << "}";
        } else if constexpr (std::is_same_v<T, CustomEncodableValue>) {
          debug << "custom(" << v.type().name() << ")";
        } else {
          debug << "[";
          bool first = true;
          for (const auto& element : v) {
            debug << (first ? "" : ", ") << element;
            first = false;
          }
          debug << "]";
        }
      },
      value.variant());
  return debug;
}

}  // namespace kestrix::platform
