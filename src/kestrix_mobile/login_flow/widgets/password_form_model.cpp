/*
 * Tracks password rules as an ordered list of (rule, satisfied) pairs and turns it into coloured
 * hints for the view. setShowRules seeds the four rule entries as unmet, and check refreshes them
 * on each text change. Without rules, check acts only once validate has run, and then keeps a
 * single incorrect-password entry. autoValidation turns on at the first validate and stays on,
 * which makes broken rules red and hasErrors true. hints adds the backend's refusal to a copy,
 * leaving the stored list as it is.
 */
#include "kestrix_mobile/login_flow/widgets/password_form_model.h"

#include <QVariantMap>
#include <algorithm>

#include "kestrix_mobile/login_flow/widgets/password_rules.h"

namespace kestrix::mobile {
namespace {

QString ruleName(PasswordFormModel::Rule rule) {
  switch (rule) {
    case PasswordFormModel::Rule::emptyPassword: return QStringLiteral("emptyPassword");
    case PasswordFormModel::Rule::length: return QStringLiteral("length");
    case PasswordFormModel::Rule::upperCase: return QStringLiteral("upperCase");
    case PasswordFormModel::Rule::number: return QStringLiteral("number");
    case PasswordFormModel::Rule::incorrectPassword: return QStringLiteral("incorrectPassword");
  }
  // Reached only for a value outside the enum, giving an empty name.
  return {};
}

}  // namespace

PasswordFormModel::PasswordFormModel(QObject* parent) : QObject(parent) {}

void PasswordFormModel::setShowRules(bool value) {
  if (showRules_ == value) return;
  showRules_ = value;
  // Switching the mode drops earlier results; in rule mode the four entries are seeded unmet so
  // they list in a fixed order before any text is typed.
  errors_.clear();
  if (showRules_) {
    for (Rule rule : {Rule::emptyPassword, Rule::length, Rule::upperCase, Rule::number}) errors_.append({rule, false});
  }
  emit changed();
}

void PasswordFormModel::setShowInvalidPasswordError(bool value) {
  if (showInvalidPasswordError_ == value) return;
  showInvalidPasswordError_ = value;
  emit changed();
}

bool PasswordFormModel::hasErrors() const {
  // Before the first validate nothing counts as an error, whatever the list holds.
  return autoValidation_ && std::any_of(errors_.begin(), errors_.end(), [](const auto& e) { return !e.second; });
}

void PasswordFormModel::set(Rule rule, bool ok) {
  for (auto& entry : errors_) {
    if (entry.first == rule) {
      entry.second = ok;
      return;
    }
  }
  // A rule not yet listed is appended; this is how incorrectPassword enters the list.
  errors_.append({rule, ok});
}

bool PasswordFormModel::satisfied(Rule rule) const {
  for (const auto& entry : errors_) {
    if (entry.first == rule) return entry.second;
  }
  // A rule absent from the list counts as met.
  return true;
}

void PasswordFormModel::check(const QString& text) {
  if (showRules_) {
    set(Rule::emptyPassword, !text.isEmpty());
    set(Rule::length, !password_rules::isBadLength(text));
    set(Rule::upperCase, !password_rules::withoutLowerUpper(text));
    set(Rule::number, !password_rules::withoutNumbers(text));
  } else if (autoValidation_) {
    // In this mode one entry stands for all three rules, and a good password empties the list so
    // no hint is left.
    if (password_rules::isBadPassword(text)) {
      set(Rule::incorrectPassword, false);
    } else {
      errors_.clear();
    }
  }
  // Emitted in every mode, even when nothing was recomputed.
  emit changed();
}

void PasswordFormModel::textChanged(const QString& text) { check(text); }

bool PasswordFormModel::validate(const QString& text) {
  // Set before check, so the very first validation already records the incorrect-password result
  // when rules are off.
  autoValidation_ = true;
  check(text);
  return !hasErrors();
}

int PasswordFormModel::minimumLength() { return password_rules::kMinimumLength; }

QVariantList PasswordFormModel::hints() const {
  // Works on a copy: the backend flag marks an existing incorrectPassword entry unmet or appends
  // one, without touching errors_.
  QList<QPair<Rule, bool>> entries = errors_;
  if (showInvalidPasswordError_) {
    bool found = false;
    for (auto& entry : entries) {
      if (entry.first == Rule::incorrectPassword) {
        entry.second = false;
        found = true;
      }
    }
    if (!found) entries.append({Rule::incorrectPassword, false});
  }
  // In rule mode an empty password turns every other hint black.
  const bool empty = showRules_ && !satisfied(Rule::emptyPassword);
  QVariantList hints;
  for (const auto& [rule, ok] : entries) {
    if (rule == Rule::emptyPassword) {
      // The empty-password entry never shows green or black: it appears only unmet and after
      // validation.
      if (!ok && autoValidation_) hints.append(QVariantMap{{"rule", ruleName(rule)}, {"state", "red"}});
      continue;
    }
    // Example: a password without a digit gives "black" for number before validation and "red"
    // after it; once a digit is typed it turns "green".
    QString state = ok ? QStringLiteral("green") : (autoValidation_ ? QStringLiteral("red") : QStringLiteral("black"));
    // An empty password shows every rule neutral.
    if (empty) state = QStringLiteral("black");
    hints.append(QVariantMap{{"rule", ruleName(rule)}, {"state", state}});
  }
  return hints;
}

}  // namespace kestrix::mobile
