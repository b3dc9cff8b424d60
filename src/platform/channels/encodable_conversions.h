#pragma once

#include <QVariant>
#include <nlohmann/json.hpp>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// Conversions between encodable values and Qt's and JSON's forms. Maps convert only with
// text keys; typed number lists and byte lists become plain lists of numbers on the way out.
// Unconvertible values (extension values, other keys, unsupported types) throw
// std::invalid_argument.

// QVariantMap orders its keys, so insertion order is lost.
QVariant toQVariant(const EncodableValue& value);
// Accepts invalid/null, bool, integers, floating point, QString, QByteArray, QStringList,
// QVariantList, QVariantMap and QVariantHash.
EncodableValue fromQVariant(const QVariant& value);

// Keeps map order and the integer/floating-point distinction.
nlohmann::ordered_json toJson(const EncodableValue& value);
EncodableValue fromJson(const nlohmann::ordered_json& json);

}  // namespace kestrix::platform
