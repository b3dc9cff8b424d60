#pragma once

#include <QVariant>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// Conversions between JSON and the record store's values (null, bool, qint64, double,
// QString, QVariantList, QVariantMap). Date-times become ISO-8601 text; other values their
// text form.
nlohmann::ordered_json variantToJson(const QVariant& value);
QVariant jsonToVariant(const nlohmann::ordered_json& value);

}  // namespace kestrix::core
