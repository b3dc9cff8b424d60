#pragma once

#include <QStringList>

namespace kestrix::mobile {

// The rows of exposed data types on the address result page: one catalogue key per type
// name, in the given order ("sarvTypePassword", "sarvTypeCreditCard", "sarvTypeSsn",
// "sarvTypePhone"), compared in lower case; an unknown name gives an empty key (an empty
// row). The icon of a row is the one of its key (breachTypeIcon).
QStringList breachTypeRows(const QStringList& typeNames);

// The icon code point of a data-type key, shared by the result rows and the details'
// info lines ("sarvEmailLabel" for the address line); 0 for an unknown key.
int breachTypeIcon(const QString& key);

}  // namespace kestrix::mobile
