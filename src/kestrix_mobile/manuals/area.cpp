/*
 * Converts a guide area between its JSON in the guide file and the struct, and builds the heading
 * the screens show.
 */
#include "kestrix_mobile/manuals/area.h"

#include <QJsonValue>

#include "kestrix_mobile/manuals/guide_fields.h"

namespace kestrix::mobile {

// Keys are read in order, and the first bad one throws with the record named "Area". Each
// recommendation is read by Recommendation::fromJson.
Area Area::fromJson(const QJsonObject& json) {
  constexpr const char* record = "Area";
  return {guide_fields::integer(json, "id", record),
          guide_fields::text(json, "name", record),
          guide_fields::optionalText(json, "localizedName", record),
          guide_fields::text(json, "title", record),
          guide_fields::text(json, "description", record),
          guide_fields::objects(json, "recommendations", record, &Recommendation::fromJson)};
}

QJsonObject Area::toJson() const {
  // An absent localizedName is written as null, which fromJson reads back as absent, so the round
  // trip gives an equal Area.
  return {{"id", id},
          {"name", name},
          {"localizedName", localizedName ? QJsonValue(*localizedName) : QJsonValue()},
          {"title", title},
          {"description", description},
          {"recommendations", guide_fields::toJsonArray(recommendations)}};
}

// For example, title "Secure your" with no localizedName and name "device" gives "Secure your
// device".
QString Area::heading() const { return title + QLatin1Char(' ') + localizedName.value_or(name); }

}  // namespace kestrix::mobile
