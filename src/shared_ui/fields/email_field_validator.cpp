/*
 * Applies the e-mail field's checks in a fixed order, and the first one that decides gives the
 * answer.
 */
#include "shared_ui/fields/email_field_validator.h"

#include "platform/email/email_syntax.h"

namespace kestrix::shared_ui {

std::optional<QString> EmailFieldValidator::validate(const QString& value, bool needValidating,
                                                     const CustomValidator& custom) {
  if (value.isEmpty()) return std::nullopt;
  if (!needValidating) return std::nullopt;
  // The custom validator's answer is final, so the syntax check doesn't run even when the custom
  // one reports no error.
  if (custom) return custom(value);
  if (platform::isValidEmail(value)) return std::nullopt;
  return invalidEmailText();
}

}  // namespace kestrix::shared_ui
