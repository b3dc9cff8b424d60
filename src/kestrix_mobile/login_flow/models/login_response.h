#pragma once

namespace kestrix::mobile {

// What a completed sign-in answers: nothing beyond the fact (the tokens went to the account
// repository).
struct LoginResponse {
  bool operator==(const LoginResponse&) const = default;
};

}  // namespace kestrix::mobile
