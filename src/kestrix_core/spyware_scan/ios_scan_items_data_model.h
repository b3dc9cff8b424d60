#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

#include "kestrix_core/spyware_scan/ios_risk_item.h"

namespace kestrix::core {

// One catalogue entry: an app the scan looks for, found through its URL scheme.
struct IosScanItemsDataModel {
  qint64 id = 0;
  QString name;
  bool isAppStore = false;
  // "dangerous", "parental" or anything else (an ordinary app).
  QString type;
  QString bundleId;
  // The scheme alone, without a colon.
  QString urlScheme;
  // The icon, Base64 (standard alphabet); decoded only when a result is built.
  QString imageBase64;
  std::optional<QString> description;
  QList<IosRiskItem> risksList;

  // Strict: required keys present with their JSON types (`description` may be absent or
  // null, `risksList` must be an array of objects). Throws TypeException naming the key.
  static IosScanItemsDataModel fromJson(const QJsonObject& json);
  // Every key in the order above; `description` null when absent.
  nlohmann::ordered_json toJson() const;

  bool operator==(const IosScanItemsDataModel&) const = default;
};

}  // namespace kestrix::core
