#include "kestrix_core/spyware_scan/ios_scan_items_data_model.h"

#include <QJsonArray>
#include <QJsonValue>

#include "kestrix_core/spyware_scan/catalogue_fields.h"

namespace kestrix::core {

namespace {
constexpr char kRecord[] = "IosScanItemsDataModel";
}

IosScanItemsDataModel IosScanItemsDataModel::fromJson(const QJsonObject& json) {
  using namespace catalogue_fields;
  IosScanItemsDataModel item;
  item.id = integer(json, "id", kRecord);
  item.name = text(json, "name", kRecord);
  item.isAppStore = required(json, "isAppStore", QJsonValue::Bool, kRecord).toBool();
  item.type = text(json, "type", kRecord);
  item.bundleId = text(json, "bundleId", kRecord);
  item.urlScheme = text(json, "urlScheme", kRecord);
  item.imageBase64 = text(json, "imageBase64", kRecord);
  const QJsonValue description = json.value(QLatin1String("description"));
  if (description.isString()) {
    item.description = description.toString();
  } else if (!description.isNull() && !description.isUndefined()) {
    throw TypeException(QStringLiteral("%1: \"description\" is of the wrong type").arg(QLatin1String(kRecord)));
  }
  for (const QJsonValue risk : required(json, "risksList", QJsonValue::Array, kRecord).toArray()) {
    if (!risk.isObject()) throw TypeException(QStringLiteral("%1: a risk is not an object").arg(QLatin1String(kRecord)));
    item.risksList.append(IosRiskItem::fromJson(risk.toObject()));
  }
  return item;
}

nlohmann::ordered_json IosScanItemsDataModel::toJson() const {
  nlohmann::ordered_json risks = nlohmann::ordered_json::array();
  for (const IosRiskItem& risk : risksList) risks.push_back(risk.toJson());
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
