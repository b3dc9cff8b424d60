#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QVariantList>

namespace kestrix::mobile {

// The decisions of the password field. With `showRules` (sign-up, new password) it lists the
// rules (length, upper and lower case, number), each neutral until a validation, then red or
// green, and all neutral while the password is empty, when "Enter your password" shows in
// red instead. Without rules, once validated, a password that breaks them shows the
// incorrect-password hint, so no request goes out; so does `showInvalidPasswordError` (the
// backend refused the password).
class PasswordFormModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showRules READ showRules WRITE setShowRules NOTIFY changed)
  Q_PROPERTY(bool showInvalidPasswordError READ showInvalidPasswordError WRITE setShowInvalidPasswordError NOTIFY changed)
  Q_PROPERTY(bool autoValidation READ autoValidation NOTIFY changed)
  Q_PROPERTY(bool hasErrors READ hasErrors NOTIFY changed)
  // [{rule: "emptyPassword" | "length" | "upperCase" | "number" | "incorrectPassword",
  //   state: "red" | "green" | "black"}] in order; the empty-password entry only when it shows.
  Q_PROPERTY(QVariantList hints READ hints NOTIFY changed)
  // The fewest characters the length rule takes, for its hint.
  Q_PROPERTY(int minimumLength READ minimumLength CONSTANT)

 public:
  enum class Rule { emptyPassword, length, upperCase, number, incorrectPassword };

  explicit PasswordFormModel(QObject* parent = nullptr);

  bool showRules() const { return showRules_; }
  void setShowRules(bool value);
  bool showInvalidPasswordError() const { return showInvalidPasswordError_; }
  void setShowInvalidPasswordError(bool value);
  bool autoValidation() const { return autoValidation_; }
  // A rule is broken, once the form has been validated.
  bool hasErrors() const;
  QVariantList hints() const;
  static int minimumLength();

  // The text changed.
  Q_INVOKABLE void textChanged(const QString& text);
  // The form validates the field: true when it is valid.
  Q_INVOKABLE bool validate(const QString& text);

 signals:
  void changed();

 private:
  void check(const QString& text);
  void set(Rule rule, bool satisfied);
  bool satisfied(Rule rule) const;

  bool showRules_ = false;
  bool showInvalidPasswordError_ = false;
  bool autoValidation_ = false;
  QList<QPair<Rule, bool>> errors_;
};

}  // namespace kestrix::mobile
