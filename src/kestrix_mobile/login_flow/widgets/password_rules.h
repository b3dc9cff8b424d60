#pragma once

#include <QString>

namespace kestrix::mobile::password_rules {

// The fewest characters a password has.
constexpr int kMinimumLength = 8;

// Fewer than kMinimumLength characters, or a blank (U+0020) anywhere.
bool isBadLength(const QString& password);
// No ASCII upper-case letter, or no ASCII lower-case letter.
bool withoutLowerUpper(const QString& password);
// No ASCII digit.
bool withoutNumbers(const QString& password);
// Any of the three.
bool isBadPassword(const QString& password);

}  // namespace kestrix::mobile::password_rules
