/*
 * Decides what shows under the e-mail field from two inputs: the field's own check, stored as a
 * state string by validate and forgotten by clearCheck, and the flow's error name set through
 * primaryError. errorKind picks how the error is shown and errorKey picks its catalogue key, and a
 * failed syntax check wins over the flow's error in both. Each change emits changed so that both
 * are read again.
 */
#include "kestrix_mobile/login_flow/widgets/email_form_model.h"

#include "platform/email/email_syntax.h"

namespace kestrix::mobile {

EmailFormModel::EmailFormModel(QObject* parent) : QObject(parent) {}

void EmailFormModel::setPrimaryError(const QString& error) {
  if (primaryError_ == error) return;
  primaryError_ = error;
  emit changed();
}

bool EmailFormModel::validate(const QString& text) {
  if (text.isEmpty()) {
    validationState_ = QStringLiteral("empty");
  } else if (platform::isValidEmail(text)) {
    validationState_ = QStringLiteral("ok");
  } else {
    validationState_ = QStringLiteral("invalidSyntax");
  }
  // The state is stored and announced even for failing text, so the syntax error shows under the
  // field.
  emit changed();
  return validationState_ == QLatin1String("ok");
}

void EmailFormModel::clearCheck() {
  // Already cleared: no signal goes out.
  if (validationState_.isEmpty()) return;
  validationState_.clear();
  emit changed();
}

QString EmailFormModel::errorKind() const {
  if (validationState_ == QLatin1String("empty") || validationState_ == QLatin1String("invalidSyntax")) {
    return QStringLiteral("text");
  }
  if (primaryError_ == QLatin1String("emailAlreadyInUse")) return QStringLiteral("login");
  if (primaryError_ == QLatin1String("invalidEmailOrPassword") || primaryError_ == QLatin1String("useAnotherEmail")) {
    return QStringLiteral("text");
  }
  // Any other non-empty error name, known or not, falls through to "chat".
  if (primaryError_.isEmpty() || primaryError_ == QLatin1String("noInternet")) return {};
  return QStringLiteral("chat");
}

QString EmailFormModel::errorKey() const {
  if (validationState_ == QLatin1String("empty")) return QStringLiteral("loginEmailEmptyError");
  if (validationState_ == QLatin1String("invalidSyntax")) return QStringLiteral("loginEmailInvalidError");
  const QString kind = errorKind();
  // Syntax states returned above, so from here on only primaryError decides the key.
  if (kind.isEmpty()) return {};
  if (kind == QLatin1String("login")) return QStringLiteral("loginHasAccountError");
  if (primaryError_ == QLatin1String("invalidEmailOrPassword")) return QStringLiteral("loginInvalidPasswordError");
  if (primaryError_ == QLatin1String("useAnotherEmail")) return QStringLiteral("loginEmailTakenError");
  if (primaryError_ == QLatin1String("emailNotFound")) return QStringLiteral("loginEmailNotFoundError");
  // Every remaining "chat" error, for example "badRequest", uses the generic key.
  return QStringLiteral("loginSomethingWentWrongError");
}

}  // namespace kestrix::mobile
