#pragma once

#include <QJsonObject>
#include <QString>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// One risk of a catalogue entry, as the catalogue lists it.
struct IosRiskItem {
  qint64 id = 0;
  QString name;
  QString description;

  // Strict: every key present with its JSON type; `id` a number, truncated toward zero.
  // Throws TypeException naming the key otherwise.
  static IosRiskItem fromJson(const QJsonObject& json);
  // {id, name, description}, in that order.
  nlohmann::ordered_json toJson() const;

  bool operator==(const IosRiskItem&) const = default;
};

}  // namespace kestrix::core
