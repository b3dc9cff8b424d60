#pragma once

#include "kestrix_mobile/sarv/sarv_destination.h"

namespace kestrix::mobile {

// The one decision of which page the breach monitor opens next; the state holder answers it
// from the repository, the navigation from the screens' monitor, and both carry it out.

// Entering the monitor, once its tutorial is done: `scanDue` when a scan animation was due
// (and shown), `scanFinished` whether it ran to its end. A stopped animation opens nothing;
// verified breaches open the breach list; otherwise the e-mail list, to verify when some
// address needs verifying, else to scan a new address.
SarvDestination entryDestination(bool scanDue, bool scanFinished, int verifiedBreachesCount,
                                 bool someAddressNeedsVerifying);

// Opening one monitored address: a verified one enters the monitor, an unverified one with
// breaches goes to its code verification, a scanned one without breaches to the safe-address
// page; one the service has not scanned opens nothing (it is not known to be safe).
SarvDestination addressDestination(bool verified, bool hasBreaches, bool scanned);

}  // namespace kestrix::mobile
