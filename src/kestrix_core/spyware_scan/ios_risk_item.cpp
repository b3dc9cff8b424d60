/*
 * Reads one catalogue risk strictly through the shared field helpers and writes it back with its
 * keys in declaration order.
 */
#include "kestrix_core/spyware_scan/ios_risk_item.h"

#include "kestrix_core/spyware_scan/catalogue_fields.h"

namespace kestrix::core {

namespace {
constexpr char kRecord[] = "IosRiskItem";
}

IosRiskItem IosRiskItem::fromJson(const QJsonObject& json) {
  using namespace catalogue_fields;
  // Braced initializers run left to right, so when several keys are bad, a bad id is reported
  // before a bad name.
  return {integer(json, "id", kRecord), text(json, "name", kRecord), text(json, "description", kRecord)};
}

nlohmann::ordered_json IosRiskItem::toJson() const {
  return {{"id", id}, {"name", name.toStdString()}, {"description", description.toStdString()}};
}

}  // namespace kestrix::core
