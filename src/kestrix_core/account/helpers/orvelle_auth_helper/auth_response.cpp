/*
 * Builds the backend's token pair from a JSON object or a response body, checking that both tokens
 * are present and within length.
 */
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_response.h"

#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/answer_limits.h"

namespace kestrix::core {

AuthResponse AuthResponse::fromJson(const nlohmann::ordered_json& json) {
  AuthResponse pair{json_fields::requiredString(json, "accessToken"),
                    json_fields::requiredString(json, "refreshToken")};
  // Both keys are read first, so a missing key throws TypeException before any length is checked.
  answer_limits::requireLength(pair.accessToken, "accessToken", answer_limits::kMaxTokenLength);
  answer_limits::requireLength(pair.refreshToken, "refreshToken", answer_limits::kMaxTokenLength);
  return pair;
}

AuthResponse AuthResponse::fromBody(const QString& body) {
  return fromJson(json_fields::parseObject(body, "The token answer"));
}

}  // namespace kestrix::core
