#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kestrix::shared_ui {

// The e-mail field's validator, in order: an empty text has no error; with validation off
// there is none; a custom validator, when given, decides alone (its error or none); else
// the syntax check, with the fixed text "Email is not valid".
class EmailFieldValidator {
 public:
  using CustomValidator = std::function<std::optional<QString>(const QString&)>;

  static QString invalidEmailText() { return QStringLiteral("Email is not valid"); }

  static std::optional<QString> validate(const QString& value, bool needValidating,
                                         const CustomValidator& custom = {});
};

}  // namespace kestrix::shared_ui
