#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace kestrix::fakes {

// The breaches the local breach-monitoring service finds for an address: none for
// addresses whose local part starts with "safe", otherwise four of different kinds (a
// password on a named site, a card on a named site, a phone number and social security
// number without a site, a user name on a named site). The data is made up and marked so.
// `itemId` prefixes the breach identifiers.
QList<QJsonObject> seededBreaches(const QString& email, const QString& itemId);

}  // namespace kestrix::fakes
