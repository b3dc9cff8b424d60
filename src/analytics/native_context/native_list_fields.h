#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// Reading the records of the native context channel from their list form. Every element
// may be null (absent); any other element of the wrong type throws platform::CodecException,
// as does a list shorter than the record.
void requireListSize(const platform::EncodableList& list, qsizetype size, const char* record);
std::optional<QString> nativeText(const platform::EncodableList& list, qsizetype index);
std::optional<bool> nativeBool(const platform::EncodableList& list, qsizetype index);
std::optional<qint64> nativeInteger(const platform::EncodableList& list, qsizetype index);
// Only a floating-point element is accepted.
std::optional<double> nativeDouble(const platform::EncodableList& list, qsizetype index);
// A nested record's list, or nullptr for null.
const platform::EncodableList* nativeList(const platform::EncodableList& list, qsizetype index);

// Writing: an absent value as null.
platform::EncodableValue nativeValue(const std::optional<QString>& value);
platform::EncodableValue nativeValue(const std::optional<bool>& value);
platform::EncodableValue nativeValue(const std::optional<qint64>& value);
platform::EncodableValue nativeValue(const std::optional<double>& value);

}  // namespace kestrix::analytics
