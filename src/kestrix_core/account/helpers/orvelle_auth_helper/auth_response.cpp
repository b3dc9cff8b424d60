#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_response.h"

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

AuthResponse AuthResponse::fromJson(const nlohmann::ordered_json& json) {
  return {json_fields::requiredString(json, "accessToken"),
          json_fields::requiredString(json, "refreshToken")};
}

AuthResponse AuthResponse::fromBody(const QString& body) {
  return fromJson(json_fields::parseObject(body, "The token answer"));
}

}  // namespace kestrix::core
