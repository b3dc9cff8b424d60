#pragma once

#include <QString>

namespace kestrix::core {

// The sign-in failure vocabulary, in index order. The account backend client raises
// invalidEmailOrPassword, emailAlreadyInUse and loginCodeNotValid itself; the sign-in use
// cases raise the others.
enum class ErrorType {
  invalidEmailOrPassword,  // 0
  emailAlreadyInUse,       // 1
  useAnotherEmail,         // 2
  emailNotFound,           // 3
  loginCodeNotValid,       // 4
  badRequest,              // 5
  toManyAttempts,          // 6
  somethingWentWrong,      // 7
  noInternet,              // 8
};

// The member name: "loginCodeNotValid".
QString errorTypeName(ErrorType type);
// The text form: "ErrorType.loginCodeNotValid".
QString errorTypeToString(ErrorType type);

}  // namespace kestrix::core
