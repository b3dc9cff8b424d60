/*
 * Reads and writes a guide set's attributes, the part that RecommendationsProvider::selectAreas
 * matches a device against.
 */
#include "kestrix_mobile/manuals/guide_set_attributes.h"

#include <QJsonValue>

#include "kestrix_mobile/manuals/guide_fields.h"

namespace kestrix::mobile {

// The three timestamps are required strings but are never parsed; a missing brand is allowed and
// becomes absent.
GuideSetAttributes GuideSetAttributes::fromJson(const QJsonObject& json) {
  constexpr const char* record = "Attributes";
  return {guide_fields::text(json, "osName", record),
          guide_fields::text(json, "createdAt", record),
          guide_fields::text(json, "updatedAt", record),
          guide_fields::text(json, "publishedAt", record),
          guide_fields::optionalText(json, "brand", record),
          guide_fields::objects(json, "areas", record, &Area::fromJson)};
}

// An absent brand is written as null, so fromJson reads it back as absent.
QJsonObject GuideSetAttributes::toJson() const {
  return {{"osName", osName},
          {"createdAt", createdAt},
          {"updatedAt", updatedAt},
          {"publishedAt", publishedAt},
          {"brand", brand ? QJsonValue(*brand) : QJsonValue()},
          {"areas", guide_fields::toJsonArray(areas)}};
}

}  // namespace kestrix::mobile
