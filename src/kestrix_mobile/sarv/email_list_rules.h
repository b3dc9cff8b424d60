#pragma once

#include <QList>
#include <QString>

namespace kestrix::mobile {

// What the e-mail list shows of one monitored address.
struct EmailRowFacts {
  bool hasBreaches = false;
  bool verified = false;
  int allBreachCount = 0;
};

// The display order of the addresses as indexes into `rows`: addresses with breaches first,
// then unverified before verified, then more breaches (all, fixed included) first; rows
// equal in all three keep their order.
QList<int> emailListOrder(const QList<EmailRowFacts>& rows);

// The input check of the address field: "sarvEmailAlreadyScanned" for a valid address that
// is already monitored and scanned, "sarvEmailNotValid" for anything that is not a valid
// address (the empty text included), empty text when the address may be added (or, monitored
// but never scanned, scanned now).
QString emailInputErrorKey(const QString& value, bool alreadyScanned);

}  // namespace kestrix::mobile
