#pragma once

namespace kestrix::mobile {

// Which page the breach monitor opens, decided apart from the navigation that opens it.
enum class SarvPage { breachesList, emailsListToVerify, emailsListToScan, verifyAddress, safeAddress };

// Entering the monitor (after its tutorial and scan animation): the breach list when
// verified addresses have found breaches, else the e-mail list to verify when some address
// needs verifying, else the e-mail list to scan a new address.
SarvPage entryPage(int verifiedBreachesCount, bool someAddressNeedsVerifying);

// Opening one monitored address: a verified one enters the monitor, an unverified one with
// breaches goes to its code verification, any other to the safe-address page.
SarvPage addressPage(bool verified, bool hasBreaches);

}  // namespace kestrix::mobile
