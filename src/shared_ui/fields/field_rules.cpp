/*
 * Serves the fields' QML by wrapping a JavaScript validator as a C++ one, running
 * EmailFieldValidator with it, and turning the optional error into a QVariant that QML reads as
 * undefined when there is none.
 */
#include "shared_ui/fields/field_rules.h"

#include <QLoggingCategory>

#include "platform/email/email_syntax.h"
#include "shared_ui/fields/email_field_validator.h"

namespace kestrix::shared_ui {
namespace {

Q_LOGGING_CATEGORY(lcFields, "kestrix.shared_ui.fields")

EmailFieldValidator::CustomValidator fromJs(const QJSValue& validator) {
  // A value that can't be called, such as null, undefined or a string, gives an empty function, so
  // the syntax check decides instead.
  if (!validator.isCallable()) return {};
  return [validator](const QString& text) -> std::optional<QString> {
    const QJSValue result = QJSValue(validator).call({QJSValue(text)});
    // A thrown error is logged and counts as no error, so a failing validator doesn't block the
    // field.
    if (result.isError()) {
      qCWarning(lcFields).noquote() << "E-mail validator failed:" << result.toString();
      return std::nullopt;
    }
    // Any other result becomes text, so a returned number shows as its digits.
    if (result.isUndefined() || result.isNull()) return std::nullopt;
    return result.toString();
  };
}

}  // namespace

QVariant FieldRules::emailError(const QString& value, bool needValidating, const QJSValue& customValidator) const {
  const std::optional<QString> error = EmailFieldValidator::validate(value, needValidating, fromJs(customValidator));
  return error ? QVariant(*error) : QVariant();
}

bool FieldRules::isValidEmail(const QString& text) const { return platform::isValidEmail(text); }

}  // namespace kestrix::shared_ui
