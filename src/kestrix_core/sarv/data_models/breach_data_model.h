#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// One breach found for a scan item. Its texts are the user's leaked data: they never go
// into a log line, a crash report or an exception text.
struct BreachDataModel {
  QString password;
  QString passwordType;
  QString type;
  QString emailUsername;
  qint64 dlsPublishDate = 0;
  QString id;
  QString email;
  QString title;
  QString site;  // empty: no site
  QString siteIcon;
  QString siteChangePasswordUrl;
  QString status;  // "fixed" once the user fixed it
  QString description;
  qint64 severity = 0;
  QString phoneNumber;
  QString creditCardNumber;
  QString creditCardLastFour;
  QString socialSecurityNumber;
  bool isArchived = false;
  qint64 createdAt = 0;
  std::optional<qint64> breachedAt;
  std::optional<qint64> statusUpdatedAt;

  // Every key but the last two is required with a value of its kind; anything else throws
  // TypeException naming the key (never the value).
  static BreachDataModel fromJson(const nlohmann::ordered_json& json);
  // The 22 keys in field order; the optional integers null when absent.
  nlohmann::ordered_json toJson() const;

  // The masked card number: "**** **** **** " and the last four digits (the stored last
  // four, else the last four characters of the number), or empty text when neither has them.
  QString getCreditCard() const;

  bool operator==(const BreachDataModel&) const = default;
};

}  // namespace kestrix::core
