#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// One monitored e-mail address (a scan item) as the breach-monitoring service reports it,
// stored unchanged in the box "sarv_box_key" (record type 6). Fields in wire and field-index
// order 0 to 17.
struct EmailSarvDataModel {
  QString id;
  QString type;
  QString value;  // the address
  bool monitoringEnabled = false;
  bool isVerified = false;
  qint64 breachCount = 0;
  qint64 fixedBreachCount = 0;
  qint64 archivedBreachCount = 0;
  qint64 newBreachCount = 0;
  qint64 propertiesCount = 0;
  qint64 fixedPropertiesCount = 0;
  qint64 archivedPropertiesCount = 0;
  qint64 newPropertiesCount = 0;
  QStringList types;  // kinds of exposed data
  qint64 scanDate = 0;
  qint64 createdAt = 0;
  qint64 updatedAt = 0;
  std::optional<bool> hasNewBreachesWithSite;

  // Every key but "has_new_breaches_with_site" is required with a value of its kind;
  // anything else throws TypeException (naming the key, not the value).
  static EmailSarvDataModel fromJson(const nlohmann::ordered_json& json);
  // The 18 keys in field order; "has_new_breaches_with_site" null when absent.
  nlohmann::ordered_json toJson() const;

  // The same item, verified.
  EmailSarvDataModel copyWithVerified() const;

  // Whether the service has scanned the address (a scan date other than 0). An item it
  // never scanned (the scan after adding never came) has counts that say nothing: no
  // breaches found is no finding then.
  bool scanned() const { return scanDate != 0; }

  bool operator==(const EmailSarvDataModel&) const = default;
};

}  // namespace kestrix::core

Q_DECLARE_METATYPE(kestrix::core::EmailSarvDataModel)
