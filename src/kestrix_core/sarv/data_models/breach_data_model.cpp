/*
 * Converts a breach record to and from the service's JSON and derives its masked card text.
 * fromJson reads each key through the shared field helpers, and integers through the integer
 * helpers. toJson writes the same keys in the same order, so an object that is read and written
 * back keeps its keys. The two optional timestamps are the only fields that may be absent, and
 * integerOrNull writes them back as JSON null.
 */
#include "kestrix_core/sarv/data_models/breach_data_model.h"

#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/sarv/data_models/json_integer.h"
#include "l10n/whole_characters.h"

namespace kestrix::core {

using namespace json_fields;
using json_integer::optionalInteger;
using json_integer::requiredInteger;

namespace {

// An empty optional gives a default-constructed json, which is null, so the key is still written
// rather than dropped.
nlohmann::ordered_json integerOrNull(const std::optional<qint64>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

}  // namespace

BreachDataModel BreachDataModel::fromJson(const nlohmann::ordered_json& json) {
  // Designated initializers are evaluated in declaration order, so the first failing key stops
  // parsing, and a new field must go here at its declared position in the struct.
  return {
      .password = requiredString(json, "password"),
      .passwordType = requiredString(json, "password_type"),
      .type = requiredString(json, "type"),
      .emailUsername = requiredString(json, "email_username"),
      .dlsPublishDate = requiredInteger(json, "dls_publish_date"),
      .id = requiredString(json, "id"),
      .email = requiredString(json, "email"),
      .title = requiredString(json, "title"),
      .site = requiredString(json, "site"),
      .siteIcon = requiredString(json, "site_icon"),
      .siteChangePasswordUrl = requiredString(json, "site_change_password_url"),
      .status = requiredString(json, "status"),
      .description = requiredString(json, "description"),
      .severity = requiredInteger(json, "severity"),
      .phoneNumber = requiredString(json, "phone_number"),
      .creditCardNumber = requiredString(json, "credit_card_number"),
      .creditCardLastFour = requiredString(json, "credit_card_last_four"),
      .socialSecurityNumber = requiredString(json, "social_security_number"),
      .isArchived = requiredBool(json, "is_archived"),
      .createdAt = requiredInteger(json, "created_at"),
      .breachedAt = optionalInteger(json, "breached_at"),
      .statusUpdatedAt = optionalInteger(json, "status_updated_at"),
  };
}

nlohmann::ordered_json BreachDataModel::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["password"] = json_fields::toJson(password);
  json["password_type"] = json_fields::toJson(passwordType);
  json["type"] = json_fields::toJson(type);
  json["email_username"] = json_fields::toJson(emailUsername);
  json["dls_publish_date"] = dlsPublishDate;
  json["id"] = json_fields::toJson(id);
  json["email"] = json_fields::toJson(email);
  json["title"] = json_fields::toJson(title);
  json["site"] = json_fields::toJson(site);
  json["site_icon"] = json_fields::toJson(siteIcon);
  json["site_change_password_url"] = json_fields::toJson(siteChangePasswordUrl);
  json["status"] = json_fields::toJson(status);
  json["description"] = json_fields::toJson(description);
  json["severity"] = severity;
  json["phone_number"] = json_fields::toJson(phoneNumber);
  json["credit_card_number"] = json_fields::toJson(creditCardNumber);
  json["credit_card_last_four"] = json_fields::toJson(creditCardLastFour);
  json["social_security_number"] = json_fields::toJson(socialSecurityNumber);
  json["is_archived"] = isArchived;
  json["created_at"] = createdAt;
  json["breached_at"] = integerOrNull(breachedAt);
  json["status_updated_at"] = integerOrNull(statusUpdatedAt);
  return json;
}

QString BreachDataModel::getCreditCard() const {
  // A function-local static, built on the first call and shared by every later call.
  static const QString kMask = QStringLiteral("**** **** **** ");
  // The stored last four wins even when the full number is also present, and it is appended
  // unchanged, with no length check; example: "1234" gives "**** **** **** 1234".
  if (!creditCardLastFour.isEmpty()) return kMask + creditCardLastFour;
  // Counted with the l10n character helpers: with empty last four, "4111111111111111" gives "****
  // **** **** 1111", and a number of fewer than four characters gives empty text.
  if (l10n::characterCount(creditCardNumber) >= 4) return kMask + l10n::lastCharacters(creditCardNumber, 4);
  // hasCriticalBreachedData reads this empty text as no card.
  return QString();
}

}  // namespace kestrix::core
