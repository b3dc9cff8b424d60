/*
 * Turns the bytes of a guide file into a GuideDocument and back into JSON.
 */
#include "kestrix_mobile/manuals/guide_document.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_mobile/manuals/guide_fields.h"

namespace kestrix::mobile {

GuideDocument GuideDocument::parse(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  // Text that is not JSON, including empty text, fails here before any type check is made.
  if (error.error != QJsonParseError::NoError) {
    throw core::FormatException(QStringLiteral("Malformed guide document: ") + error.errorString());
  }
  // A top-level array is valid JSON but has no "data" key to read, so it is rejected.
  if (!document.isObject()) throw core::TypeException(QStringLiteral("The guide document is not an object"));
  return fromJson(document.object());
}

GuideDocument GuideDocument::fromJson(const QJsonObject& json) {
  return {guide_fields::objects(json, "data", "Root", &GuideSet::fromJson)};
}

QJsonObject GuideDocument::toJson() const { return {{"data", guide_fields::toJsonArray(data)}}; }

}  // namespace kestrix::mobile
