/*
 * Every invokable forwards unchanged to one free function of the breach monitor's display rules,
 * or to SarvAreaLook::of, so QML and C++ share the same decisions without any state in this
 * object.
 */
#include "kestrix_mobile/sarv/sarv_rules.h"

#include "kestrix_mobile/sarv/breach_card_rules.h"
#include "kestrix_mobile/sarv/breach_type_rows.h"

namespace kestrix::mobile {

// The mobile:: qualifier is needed: unqualified, the name would find this member first and call
// itself forever.
QString SarvRules::maskedPassword(const QString& password) const { return mobile::maskedPassword(password); }

QVariantMap SarvRules::passwordLine(const QString& password, const QString& passwordType) const {
  return mobile::passwordLine(password, passwordType);
}

QString SarvRules::phoneNumber(const QString& phone) const { return shownPhoneNumber(phone); }

QVariantList SarvRules::criticalChips(const QString& maskedCard, const QString& ssn, const QString& phone) const {
  return mobile::criticalChips(maskedCard, ssn, phone);
}

QString SarvRules::iconAddress(const QString& siteIcon) const { return breachIconAddress(siteIcon); }

int SarvRules::loadingCardCount(int expected) const { return mobile::loadingCardCount(expected); }

QStringList SarvRules::typeRows(const QStringList& typeNames) const { return breachTypeRows(typeNames); }

int SarvRules::typeIcon(const QString& key) const { return breachTypeIcon(key); }

SarvAreaLook SarvRules::areaLook(int foundCount, bool scanDue) const { return SarvAreaLook::of(foundCount, scanDue); }

}  // namespace kestrix::mobile
