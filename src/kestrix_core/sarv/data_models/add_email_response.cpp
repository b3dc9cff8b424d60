/*
 * Maps the add-item answer to and from JSON through its single "id" key; toJson writes the same
 * key that fromJson reads, so a round trip keeps the identifier.
 */
#include "kestrix_core/sarv/data_models/add_email_response.h"

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

AddEmailResponse AddEmailResponse::fromJson(const nlohmann::ordered_json& json) {
  return {json_fields::requiredString(json, "id")};
}

nlohmann::ordered_json AddEmailResponse::toJson() const {
  return nlohmann::ordered_json{{"id", id.toStdString()}};
}

}  // namespace kestrix::core
