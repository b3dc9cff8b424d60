#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace kestrix::mobile {

// What the breach card and the breach details show of a breach, decided here so the
// screens only draw it.

// The password as the card shows it: the first 5 characters followed by "***" when it is
// longer than 5 characters, otherwise unchanged; characters are whole ones (an emoji, a
// letter with its accent), never half of one. Before the mask the shown characters are
// isolated (l10n::isolated), so their own direction controls never reach the mask.
QString maskedPassword(const QString& password);

// The card's password line as a map {"labelKey", "value"}: "sarvEncryptedPassword" alone
// (empty value) for an md5 password, otherwise "sarvPasswordLabel" and the masked password;
// an empty map (no line) for a breach without a password.
QVariantMap passwordLine(const QString& password, const QString& passwordType);

// A breach's phone number as the card and the details show it: with a "+" in front unless
// it is already written with one; empty stays empty.
QString shownPhoneNumber(const QString& phone);

// The red chips of the card's critical section, in their order (card, SSN, phone), each a
// map {"labelKey", "value"} and only for a value that is not empty; the phone number as
// shownPhoneNumber writes it.
QVariantList criticalChips(const QString& maskedCard, const QString& ssn, const QString& phone);

// The address the site's icon may be fetched from: the icon address when it is an http or
// https address with a host, otherwise empty (the card then shows its placeholder).
QString breachIconAddress(const QString& siteIcon);

// How many placeholder cards stand in for `expected` cards while the list loads: at most 10.
int loadingCardCount(int expected);

}  // namespace kestrix::mobile
