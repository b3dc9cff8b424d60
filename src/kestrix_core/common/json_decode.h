#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::core {

// Decodes JSON text that should hold an object. Absent text, and JSON that is valid but
// not an object (array, string, number, boolean, null), give an absent result. Malformed
// JSON throws FormatException.
std::optional<QJsonObject> jsonDecodeToMap(const std::optional<QString>& text);

// Decodes JSON text that must hold an array. Malformed JSON throws FormatException; any
// other value (null included) throws TypeException.
QJsonArray jsonDecodeList(const QString& text);

}  // namespace kestrix::core
