/*
 * Reads and writes one recommendation of a guide area.
 */
#include "kestrix_mobile/manuals/recommendation.h"

#include <QJsonValue>

#include "kestrix_mobile/manuals/guide_fields.h"

namespace kestrix::mobile {

// The id is truncated toward zero, so 7.9 becomes 7. "steps" is required, and "description" may be
// null or missing.
Recommendation Recommendation::fromJson(const QJsonObject& json) {
  constexpr const char* record = "Recommendation";
  return {guide_fields::integer(json, "id", record), guide_fields::text(json, "name", record),
          guide_fields::optionalText(json, "description", record), guide_fields::text(json, "steps", record)};
}

// An absent description is written as null, so the record reads back equal.
QJsonObject Recommendation::toJson() const {
  return {{"id", id}, {"name", name}, {"description", description ? QJsonValue(*description) : QJsonValue()},
          {"steps", steps}};
}

}  // namespace kestrix::mobile
