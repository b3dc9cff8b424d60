/*
 * Reads and writes one element of the document's "data" list.
 */
#include "kestrix_mobile/manuals/guide_set.h"

#include "kestrix_mobile/manuals/guide_fields.h"

namespace kestrix::mobile {

GuideSet GuideSet::fromJson(const QJsonObject& json) {
  constexpr const char* record = "Data";
  // "attributes" must be an object. Its own keys are checked by GuideSetAttributes::fromJson,
  // which names the record "Attributes".
  return {guide_fields::integer(json, "id", record),
          GuideSetAttributes::fromJson(guide_fields::required(json, "attributes", QJsonValue::Object, record).toObject())};
}

QJsonObject GuideSet::toJson() const { return {{"id", id}, {"attributes", attributes.toJson()}}; }

}  // namespace kestrix::mobile
