/*
 * Converts a monitored-address record to and from the service's JSON. fromJson reads every key
 * through the shared field and integer helpers in field order. toJson writes the same keys in the
 * same order, so an object that is read and written back keeps its keys, and it passes the one
 * optional flag through json_fields::toJson. copyWithVerified returns a changed copy and leaves
 * the record itself untouched.
 */
#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"

#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/sarv/data_models/json_integer.h"

namespace kestrix::core {

using namespace json_fields;
using json_integer::requiredInteger;

EmailSarvDataModel EmailSarvDataModel::fromJson(const nlohmann::ordered_json& json) {
  // Initializers run in declaration order, so the first missing or mistyped key is the one that
  // stops parsing, and a new field must be inserted here at its declared position.
  return {
      .id = requiredString(json, "id"),
      .type = requiredString(json, "type"),
      .value = requiredString(json, "value"),
      .monitoringEnabled = requiredBool(json, "monitoring_enabled"),
      .isVerified = requiredBool(json, "is_verified"),
      .breachCount = requiredInteger(json, "breach_count"),
      .fixedBreachCount = requiredInteger(json, "fixed_breach_count"),
      .archivedBreachCount = requiredInteger(json, "archived_breach_count"),
      .newBreachCount = requiredInteger(json, "new_breach_count"),
      .propertiesCount = requiredInteger(json, "properties_count"),
      .fixedPropertiesCount = requiredInteger(json, "fixed_properties_count"),
      .archivedPropertiesCount = requiredInteger(json, "archived_properties_count"),
      .newPropertiesCount = requiredInteger(json, "new_properties_count"),
      .types = requiredStringList(json, "types"),
      .scanDate = requiredInteger(json, "scan_date"),
      .createdAt = requiredInteger(json, "created_at"),
      .updatedAt = requiredInteger(json, "updated_at"),
      .hasNewBreachesWithSite = optionalBool(json, "has_new_breaches_with_site"),
  };
}

nlohmann::ordered_json EmailSarvDataModel::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["id"] = json_fields::toJson(id);
  json["type"] = json_fields::toJson(type);
  json["value"] = json_fields::toJson(value);
  json["monitoring_enabled"] = monitoringEnabled;
  json["is_verified"] = isVerified;
  // Counts are written as stored; nothing here relates them to each other, so the fixed or
  // archived counts are not checked against breachCount.
  json["breach_count"] = breachCount;
  json["fixed_breach_count"] = fixedBreachCount;
  json["archived_breach_count"] = archivedBreachCount;
  json["new_breach_count"] = newBreachCount;
  json["properties_count"] = propertiesCount;
  json["fixed_properties_count"] = fixedPropertiesCount;
  json["archived_properties_count"] = archivedPropertiesCount;
  json["new_properties_count"] = newPropertiesCount;
  json["types"] = json_fields::toJson(types);
  json["scan_date"] = scanDate;
  json["created_at"] = createdAt;
  json["updated_at"] = updatedAt;
  json["has_new_breaches_with_site"] = json_fields::toJson(hasNewBreachesWithSite);
  return json;
}

EmailSarvDataModel EmailSarvDataModel::copyWithVerified() const {
  // Every other field is copied unchanged, including the counts and the types list.
  EmailSarvDataModel copy = *this;
  // Only this flag changes: a record with breachCount 3 and newBreachCount 1 keeps both.
  copy.isVerified = true;
  return copy;
}

}  // namespace kestrix::core
