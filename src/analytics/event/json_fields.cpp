/*
 * Reads typed fields out of JSON objects, throwing JsonFormatError with the key and the expected
 * type, and writes optional fields only when present. The readers share present, which treats null
 * like a missing key, and required, which turns that absence into an error. sameJson and
 * sameNumber compare values as they would be written.
 */
#include "analytics/event/json_fields.h"

#include <bit>
#include <limits>

#include "analytics/event/json_format_error.h"

namespace kestrix::analytics {
namespace {

// Produces messages such as Expected a text under "name"; the offending value itself is never
// included.
[[noreturn]] void fail(const char* key, const char* expected) {
  throw JsonFormatError(QStringLiteral("Expected %1 under \"%2\"")
                            .arg(QLatin1String(expected), QString::fromUtf8(key)));
}

// The value under `key`, or nullptr when missing or null.
const Json* present(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

const Json& required(const Json& object, const char* key, const char* expected) {
  const Json* value = present(object, key);
  // fail never returns, so the dereference below is reached only with a non-null value.
  if (!value) fail(key, expected);
  return *value;
}

QString textOf(const Json& value, const char* key) {
  if (!value.is_string()) fail(key, "a text");
  return QString::fromStdString(value.get_ref<const std::string&>());
}

bool boolOf(const Json& value, const char* key) {
  if (!value.is_boolean()) fail(key, "a boolean");
  return value.get<bool>();
}

qint64 integerOf(const Json& value, const char* key) {
  if (!value.is_number_integer()) fail(key, "an integer");
  // Unsigned JSON integers above the qint64 maximum throw. For example, 9223372036854775808, which
  // is 2^63, cannot be held by get<qint64>.
  if (value.is_number_unsigned() &&
      value.get<quint64>() > quint64(std::numeric_limits<qint64>::max())) {
    fail(key, "a 64-bit integer");
  }
  return value.get<qint64>();
}

}  // namespace

std::string toJsonText(const QString& text) { return text.toStdString(); }

QString fromJsonText(const Json& value) {
  // Does no type check, unlike the readers. get_ref throws nlohmann's type_error when the value is
  // not a string.
  return QString::fromStdString(value.get_ref<const std::string&>());
}

const Json& requireObjectValue(const Json& value, const QString& what) {
  if (!value.is_object())
    throw JsonFormatError(QStringLiteral("Expected %1 to be an object").arg(what));
  return value;
}

QString readRequiredText(const Json& object, const char* key) {
  return textOf(required(object, key, "a text"), key);
}

std::optional<QString> readOptionalText(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  return textOf(*value, key);
}

bool readRequiredBool(const Json& object, const char* key) {
  return boolOf(required(object, key, "a boolean"), key);
}

std::optional<bool> readOptionalBool(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  return boolOf(*value, key);
}

qint64 readRequiredInteger(const Json& object, const char* key) {
  return integerOf(required(object, key, "an integer"), key);
}

std::optional<qint64> readOptionalInteger(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  return integerOf(*value, key);
}

std::optional<double> readOptionalNumber(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (!value) return std::nullopt;
  // Integers are accepted and converted, so a stored 2 reads back as 2.0 and is then written as a
  // floating-point number.
  if (!value->is_number()) fail(key, "a number");
  return value->get<double>();
}

const Json& readRequiredObject(const Json& object, const char* key) {
  const Json& value = required(object, key, "an object");
  if (!value.is_object()) fail(key, "an object");
  return value;
}

const Json* readOptionalObject(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (value && !value->is_object()) fail(key, "an object");
  return value;
}

const Json* readOptionalArray(const Json& object, const char* key) {
  const Json* value = present(object, key);
  if (value && !value->is_array()) fail(key, "an array");
  return value;
}

void writeIfPresent(Json& object, const char* key, const std::optional<QString>& value) {
  // An absent value leaves the key out entirely rather than writing null; textOrNull below is the
  // variant that writes null.
  if (value) object[key] = toJsonText(*value);
}

void writeIfPresent(Json& object, const char* key, const std::optional<bool>& value) {
  if (value) object[key] = *value;
}

void writeIfPresent(Json& object, const char* key, const std::optional<qint64>& value) {
  if (value) object[key] = *value;
}

void writeIfPresent(Json& object, const char* key, const std::optional<double>& value) {
  if (value) object[key] = *value;
}

Json textOrNull(const std::optional<QString>& value) {
  return value ? Json(toJsonText(*value)) : Json(nullptr);
}

bool sameJson(const Json& a, const Json& b) {
  // Type and size are compared first, so the loops below can step both sides together without
  // running past either end.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  switch (a.type()) {
    case Json::value_t::object:
      // Keys are compared pairwise in order, so objects with keys a,b and b,a differ even when
      // their values are equal.
      for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left.key() != right.key() || !sameJson(left.value(), right.value())) return false;
      }
      return true;
    case Json::value_t::array:
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameJson(a[i], b[i])) return false;
      }
      return true;
    case Json::value_t::number_float:
      // Compares bit patterns rather than using ==. 0.0 and -0.0 are equal as doubles but differ
      // here, and a NaN equals another NaN only when their bits match.
      return std::bit_cast<quint64>(a.get<double>()) == std::bit_cast<quint64>(b.get<double>());
    default:
      // Integers are typed apart from floats, and signed apart from unsigned, so 1 and 1.0 already
      // failed the type test above.
      return a == b;
  }
}

bool sameNumber(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return !a && !b;
  return std::bit_cast<quint64>(*a) == std::bit_cast<quint64>(*b);
}

}  // namespace kestrix::analytics
