/*
 * Builds sample breach-monitor records for tests: one scan item and one breach. Each comes as the
 * JSON the service sends and also as the model parsed from it through fromJson, so a test can use
 * either the wire form or the model. Only the id and address can be varied to get distinct
 * records; every other field is fixed. Json is the ordered variant, so a dumped sample keeps its
 * keys in the order written here.
 */
#pragma once

#include <QString>

#include "kestrix_core/sarv/data_models/breach_data_model.h"
#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"

// Wire records as the breach-monitoring service sends them, for the breach monitor's tests.
namespace sarv_samples {

using Json = nlohmann::ordered_json;

// Other tests read these counts: getFoundBreachCount() gives 3 for this item and 0 once
// fixed_breach_count is raised to 4. That matches breach_count minus fixed_breach_count, so
// changing either count changes their expectations.
inline Json scanItemJson(const QString& id = QStringLiteral("item-1"),
                         const QString& email = QStringLiteral("ada@example.com")) {
  return Json{{"id", id.toStdString()},
              {"type", "email"},
              {"value", email.toStdString()},
              {"monitoring_enabled", true},
              {"is_verified", false},
              {"breach_count", 4},
              {"fixed_breach_count", 1},
              {"archived_breach_count", 0},
              {"new_breach_count", 2},
              {"properties_count", 7},
              {"fixed_properties_count", 1},
              {"archived_properties_count", 0},
              {"new_properties_count", 3},
              {"types", Json::array({"password", "phone"})},
              {"scan_date", 1767225600},
              {"created_at", 1767225500},
              {"updated_at", 1767225700},
              {"has_new_breaches_with_site", false}};
}

// Goes through fromJson, so any change to the JSON above also exercises the model's parser.
inline kestrix::core::EmailSarvDataModel scanItem(const QString& id = QStringLiteral("item-1"),
                                                  const QString& email = QStringLiteral("ada@example.com")) {
  return kestrix::core::EmailSarvDataModel::fromJson(scanItemJson(id, email));
}

// Carries every field a breach record has, with status_updated_at as JSON null and the
// personal-data fields other than the password as empty strings. Tests replace single fields or
// erase one, such as title, to build broken records.
inline Json breachJson(const QString& id = QStringLiteral("breach-1")) {
  return Json{{"password", "p4ss"},
              {"password_type", "plain"},
              {"type", "combo"},
              {"email_username", "ada"},
              {"dls_publish_date", 1700000000},
              {"id", id.toStdString()},
              {"email", "ada@example.com"},
              {"title", "Forum leak"},
              {"site", "forum.example"},
              {"site_icon", "https://forum.example/icon.png"},
              {"site_change_password_url", "https://forum.example/password"},
              {"status", "new"},
              {"description", "A forum lost its user table."},
              {"severity", 3},
              {"phone_number", ""},
              {"credit_card_number", ""},
              {"credit_card_last_four", ""},
              {"social_security_number", ""},
              {"is_archived", false},
              {"created_at", 1700000100},
              {"breached_at", 1690000000},
              {"status_updated_at", nullptr}};
}

inline kestrix::core::BreachDataModel breach(const QString& id = QStringLiteral("breach-1")) {
  return kestrix::core::BreachDataModel::fromJson(breachJson(id));
}

}  // namespace sarv_samples
