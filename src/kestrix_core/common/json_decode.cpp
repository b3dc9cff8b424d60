#include "kestrix_core/common/json_decode.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"

namespace kestrix::core {
namespace {

// Decodes one JSON value of any kind. QJsonDocument takes only arrays and objects at the
// top level, so the text is parsed as the only element of an array.
QJsonValue decodeValue(const QString& text) {
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
    throw FormatException(QStringLiteral("Malformed JSON: ") + error.errorString());
  }
  return document.array().first();
}

}  // namespace

std::optional<QJsonObject> jsonDecodeToMap(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QJsonValue value = decodeValue(*text);
  if (!value.isObject()) return std::nullopt;
  return value.toObject();
}

QJsonArray jsonDecodeList(const QString& text) {
  const QJsonValue value = decodeValue(text);
  if (!value.isArray()) throw TypeException(QStringLiteral("JSON value is not a list"));
  return value.toArray();
}

}  // namespace kestrix::core
