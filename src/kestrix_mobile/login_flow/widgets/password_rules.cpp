/*
 * Pure checks on a password's characters, each true when its rule is broken; isBadPassword joins
 * all three.
 */
#include "kestrix_mobile/login_flow/widgets/password_rules.h"

#include <algorithm>

namespace kestrix::mobile::password_rules {
namespace {

bool any(const QString& text, char from, char to) {
  // Compares UTF-16 code units by range, so only ASCII counts: "É" is neither upper nor lower case
  // here.
  return std::any_of(text.begin(), text.end(), [from, to](QChar c) { return c >= QLatin1Char(from) && c <= QLatin1Char(to); });
}

}  // namespace

// size counts UTF-16 code units: "Abcdefg1" passes, while "Abc defg1" fails on its blank.
bool isBadLength(const QString& password) { return password.size() < kMinimumLength || password.contains(QLatin1Char(' ')); }

bool withoutLowerUpper(const QString& password) { return !any(password, 'A', 'Z') || !any(password, 'a', 'z'); }

bool withoutNumbers(const QString& password) { return !any(password, '0', '9'); }

bool isBadPassword(const QString& password) {
  return isBadLength(password) || withoutLowerUpper(password) || withoutNumbers(password);
}

}  // namespace kestrix::mobile::password_rules
