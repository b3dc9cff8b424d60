/*
 * Converts the account record between JSON and AccountInfo using the shared field readers and
 * writers. Reading validates every field and throws on the first bad one. Writing emits every
 * field, with null for absent optionals, so the optional readers give them back as absent.
 */
#include "kestrix_core/account/data_models/account_info.h"

#include <stdexcept>

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

using namespace json_fields;

QString AccountInfo::email() const {
  // fromJson accepts an empty list, so this throws whenever the record came with "emails": [].
  if (emails.isEmpty()) throw std::out_of_range("The account record has no e-mail address");
  return emails.first();
}

AccountInfo AccountInfo::fromJson(const nlohmann::ordered_json& json) {
  requireObject(json, "The account record");
  // Initialisers run in the order written, so with several bad keys the error names the first of
  // them, e.g. "_id" before "emails".
  return AccountInfo{
      .id = requiredString(json, "_id"),
      .createdAt = optionalTimestamp(json, "createdAt"),
      .emails = requiredStringList(json, "emails"),
      .familyName = optionalString(json, "familyName"),
      .givenName = optionalString(json, "givenName"),
      .customerIoId = optionalString(json, "customerIoId"),
      .isImported = requiredBool(json, "isImported"),
      .name = requiredString(json, "name"),
      .nickname = requiredString(json, "nickname"),
      .sids = requiredStringList(json, "sids"),
      .updatedAt = optionalTimestamp(json, "updatedAt"),
      .markedForDeletion = optionalBool(json, "markedForDeletion"),
      .markedForDeletionAt = optionalTimestamp(json, "markedForDeletionAt"),
  };
}

nlohmann::ordered_json AccountInfo::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["_id"] = json_fields::toJson(id);
  json["createdAt"] = json_fields::toJson(createdAt);
  json["emails"] = json_fields::toJson(emails);
  json["familyName"] = json_fields::toJson(familyName);
  json["givenName"] = json_fields::toJson(givenName);
  json["customerIoId"] = json_fields::toJson(customerIoId);
  // A plain bool needs no helper; it is always written as true or false.
  json["isImported"] = isImported;
  json["name"] = json_fields::toJson(name);
  json["nickname"] = json_fields::toJson(nickname);
  json["sids"] = json_fields::toJson(sids);
  json["updatedAt"] = json_fields::toJson(updatedAt);
  json["markedForDeletion"] = json_fields::toJson(markedForDeletion);
  json["markedForDeletionAt"] = json_fields::toJson(markedForDeletionAt);
  return json;
}

}  // namespace kestrix::core
