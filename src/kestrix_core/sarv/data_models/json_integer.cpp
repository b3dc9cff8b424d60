/*
 * Reads integer-valued keys from JSON objects. `field` checks that the value is an object and
 * locates the key, and `truncated` turns any JSON number into a `qint64` or throws.
 * `requiredInteger` treats a missing key as an error, while `optionalInteger` treats a missing or
 * null key as nothing.
 */
#include "kestrix_core/sarv/data_models/json_integer.h"

#include <cmath>
#include <limits>

#include "kestrix_core/common/type_exception.h"

namespace kestrix::core::json_integer {
namespace {

[[noreturn]] void notAnInteger(const char* key) {
  throw TypeException(QStringLiteral("JSON field \"%1\" is not an integer").arg(QString::fromUtf8(key)));
}

qint64 truncated(const nlohmann::ordered_json& value, const char* key) {
  // nlohmann stores non-negative integers parsed from text as unsigned, so only negative integers
  // take this path and the rest need the range check below.
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<qint64>();
  if (value.is_number_unsigned()) {
    const auto number = value.get<quint64>();
    // Example: 9223372036854775808 is above the `qint64` maximum of 9223372036854775807 and
    // throws, while the maximum itself converts.
    if (number > quint64(std::numeric_limits<qint64>::max())) notAnInteger(key);
    return qint64(number);
  }
  if (!value.is_number_float()) notAnInteger(key);
  const double number = std::trunc(value.get<double>());
  // 2^63 itself is outside the range; every double below it converts exactly.
  constexpr double kLimit = 9223372036854775808.0;
  // Truncation comes first, so -0.5 becomes -0 and passes. -2^63 passes because only values below
  // it fail, and 1e19 is at or above 2^63 and throws. NaN and the infinities fail `isfinite`.
  if (!std::isfinite(number) || number >= kLimit || number < -kLimit) notAnInteger(key);
  return qint64(number);
}

const nlohmann::ordered_json* field(const nlohmann::ordered_json& object, const char* key) {
  if (!object.is_object()) throw TypeException(QStringLiteral("JSON value is not an object"));
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

qint64 requiredInteger(const nlohmann::ordered_json& object, const char* key) {
  const nlohmann::ordered_json* value = field(object, key);
  if (!value) notAnInteger(key);
  return truncated(*value, key);
}

std::optional<qint64> optionalInteger(const nlohmann::ordered_json& object, const char* key) {
  const nlohmann::ordered_json* value = field(object, key);
  if (!value || value->is_null()) return std::nullopt;
  return truncated(*value, key);
}

}  // namespace kestrix::core::json_integer
