/*
 * Converts one catalogue entry between JSON and IosScanItemsDataModel. Reading checks keys one at
 * a time in declaration order, so the first bad key is the one named in the TypeException. Writing
 * emits every key, with null for an absent description, so fromJson accepts the written form.
 */
#include "kestrix_core/spyware_scan/ios_scan_items_data_model.h"

#include <QJsonArray>
#include <QJsonValue>

#include "kestrix_core/spyware_scan/catalogue_fields.h"

namespace kestrix::core {

namespace {
constexpr char kScanItemRecord[] = "IosScanItemsDataModel";
}

IosScanItemsDataModel IosScanItemsDataModel::fromJson(const QJsonObject& json) {
  using namespace catalogue_fields;
  IosScanItemsDataModel item;
  item.id = integer(json, "id", kScanItemRecord);
  item.name = text(json, "name", kScanItemRecord);
  item.isAppStore = required(json, "isAppStore", QJsonValue::Bool, kScanItemRecord).toBool();
  item.type = text(json, "type", kScanItemRecord);
  item.bundleId = text(json, "bundleId", kScanItemRecord);
  item.urlScheme = text(json, "urlScheme", kScanItemRecord);
  item.imageBase64 = text(json, "imageBase64", kScanItemRecord);
  // description is optional: absent or null leaves it as nullopt, while a number or any other
  // non-string throws.
  const QJsonValue description = json.value(QLatin1String("description"));
  if (description.isString()) {
    item.description = description.toString();
  } else if (!description.isNull() && !description.isUndefined()) {
    throw TypeException(QStringLiteral("%1: \"description\" is of the wrong type").arg(QLatin1String(kScanItemRecord)));
  }
  // An empty array gives no risks; any non-object element fails the whole entry.
  for (const QJsonValue risk : required(json, "risksList", QJsonValue::Array, kScanItemRecord).toArray()) {
    if (!risk.isObject()) throw TypeException(QStringLiteral("%1: a risk is not an object").arg(QLatin1String(kScanItemRecord)));
    item.risksList.append(IosRiskItem::fromJson(risk.toObject()));
  }
  return item;
}

nlohmann::ordered_json IosScanItemsDataModel::toJson() const {
  nlohmann::ordered_json risks = nlohmann::ordered_json::array();
  for (const IosRiskItem& risk : risksList) risks.push_back(risk.toJson());
  // A missing description is written as JSON null rather than omitted, so the set of keys stays
  // fixed.
  return {{"id", id},
          {"name", name.toStdString()},
          {"isAppStore", isAppStore},
          {"type", type.toStdString()},
          {"bundleId", bundleId.toStdString()},
          {"urlScheme", urlScheme.toStdString()},
          {"imageBase64", imageBase64.toStdString()},
          {"description", description ? nlohmann::ordered_json(description->toStdString()) : nlohmann::ordered_json()},
          {"risksList", risks}};
}

}  // namespace kestrix::core
