#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// The token pair with which the account backend answers every call that signs the user in.
struct AuthResponse {
  QString accessToken;
  QString refreshToken;

  // Both keys are required strings ("accessToken", "refreshToken"); otherwise throws
  // TypeException. A token longer than answer_limits::kMaxTokenLength throws
  // FormatException. The message never holds a token.
  static AuthResponse fromJson(const nlohmann::ordered_json& json);
  // Decodes a response body; malformed JSON throws FormatException.
  static AuthResponse fromBody(const QString& body);

  bool operator==(const AuthResponse&) const = default;
};

}  // namespace kestrix::core
