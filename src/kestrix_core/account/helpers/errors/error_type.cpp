/*
 * Gives the ErrorType members their textual names, both bare and with the "ErrorType." prefix that
 * the exception text uses.
 */
#include "kestrix_core/account/helpers/errors/error_type.h"

namespace kestrix::core {

QString errorTypeName(ErrorType type) {
  switch (type) {
    case ErrorType::invalidEmailOrPassword: return QStringLiteral("invalidEmailOrPassword");
    case ErrorType::emailAlreadyInUse: return QStringLiteral("emailAlreadyInUse");
    case ErrorType::useAnotherEmail: return QStringLiteral("useAnotherEmail");
    case ErrorType::emailNotFound: return QStringLiteral("emailNotFound");
    case ErrorType::loginCodeNotValid: return QStringLiteral("loginCodeNotValid");
    case ErrorType::badRequest: return QStringLiteral("badRequest");
    case ErrorType::toManyAttempts: return QStringLiteral("toManyAttempts");
    case ErrorType::somethingWentWrong: return QStringLiteral("somethingWentWrong");
    case ErrorType::noInternet: return QStringLiteral("noInternet");
  }
  // Reached only by a value outside the listed members, such as one cast from 9, which is named
  // "unknown".
  return QStringLiteral("unknown");
}

QString errorTypeToString(ErrorType type) { return QStringLiteral("ErrorType.") + errorTypeName(type); }

}  // namespace kestrix::core
