/*
 * Reads typed fields out of a positional list record and writes optional values back as list
 * elements. Each reader indexes the list, returns an absent result for a null element, returns the
 * value for the expected type, and throws CodecException naming the index, the actual type and the
 * expected type for anything else. The readers do not check the list's size themselves, so
 * requireListSize must cover every index that is read afterwards. Each writer turns an absent
 * optional into a null value and a present one into a value of its type.
 */
#include "analytics/native_context/native_list_fields.h"

#include "platform/channels/codec_exception.h"

namespace kestrix::analytics {
namespace {

using platform::EncodableValue;

// Marked [[noreturn]], so each reader can end with this call and no return after it; for example,
// "Native context element 3 is <type name>, expected a boolean".
[[noreturn]] void fail(qsizetype index, const char* expected, const EncodableValue& value) {
  throw platform::CodecException(
      QStringLiteral("Native context element %1 is %2, expected %3")
          .arg(index)
          .arg(QLatin1String(value.typeName()), QLatin1String(expected)));
}

}  // namespace

// Only a shortfall throws; a longer list is accepted. For example, size 5 with a 4-element list
// gives "<record> needs 5 elements, got 4".
void requireListSize(const platform::EncodableList& list, qsizetype size, const char* record) {
  if (qsizetype(list.size()) < size) {
    throw platform::CodecException(QStringLiteral("%1 needs %2 elements, got %3")
                                       .arg(QLatin1String(record))
                                       .arg(size)
                                       .arg(list.size()));
  }
}

std::optional<QString> nativeText(const platform::EncodableList& list, qsizetype index) {
  const EncodableValue& value = list[std::size_t(index)];
  // Null is tested before the type, so a null element never reaches fail.
  if (value.isNull()) return std::nullopt;
  if (const auto* text = value.getIf<QString>()) return *text;
  fail(index, "a text", value);
}

std::optional<bool> nativeBool(const platform::EncodableList& list, qsizetype index) {
  const EncodableValue& value = list[std::size_t(index)];
  if (value.isNull()) return std::nullopt;
  if (const auto* flag = value.getIf<bool>()) return *flag;
  fail(index, "a boolean", value);
}

std::optional<qint64> nativeInteger(const platform::EncodableList& list, qsizetype index) {
  const EncodableValue& value = list[std::size_t(index)];
  if (value.isNull()) return std::nullopt;
  // Unlike the other readers, this goes through toInt64, which yields an optional; any element it
  // can convert is accepted, not just one exact stored type.
  if (const auto number = value.toInt64()) return number;
  fail(index, "an integer", value);
}

std::optional<double> nativeDouble(const platform::EncodableList& list, qsizetype index) {
  const EncodableValue& value = list[std::size_t(index)];
  if (value.isNull()) return std::nullopt;
  // Only an exact double matches: an element stored as an integer throws here, though
  // nativeInteger would read it.
  if (const auto* number = value.getIf<double>()) return *number;
  fail(index, "a floating-point number", value);
}

// The returned pointer points into `list`, so it is valid only while the outer list lives.
const platform::EncodableList* nativeList(const platform::EncodableList& list, qsizetype index) {
  const EncodableValue& value = list[std::size_t(index)];
  if (value.isNull()) return nullptr;
  if (const auto* nested = value.getIf<platform::EncodableList>()) return nested;
  fail(index, "a list", value);
}

EncodableValue nativeValue(const std::optional<QString>& value) {
  return value ? EncodableValue(*value) : EncodableValue();
}

EncodableValue nativeValue(const std::optional<bool>& value) {
  return value ? EncodableValue(*value) : EncodableValue();
}

EncodableValue nativeValue(const std::optional<qint64>& value) {
  return value ? EncodableValue(*value) : EncodableValue();
}

EncodableValue nativeValue(const std::optional<double>& value) {
  return value ? EncodableValue(*value) : EncodableValue();
}

}  // namespace kestrix::analytics
