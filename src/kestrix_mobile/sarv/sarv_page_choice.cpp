/*
 * Two stateless decisions from plain facts to a SarvDestination; each tests its conditions in a
 * fixed order, so the first that holds wins: a stopped scan beats verified breaches, and
 * verification beats breaches.
 */
#include "kestrix_mobile/sarv/sarv_page_choice.h"

namespace kestrix::mobile {

SarvDestination entryDestination(bool scanDue, bool scanFinished, int verifiedBreachesCount,
                                 bool someAddressNeedsVerifying) {
  if (scanDue && !scanFinished) return SarvDestination::none;
  if (verifiedBreachesCount > 0) return SarvDestination::breachesList;
  return someAddressNeedsVerifying ? SarvDestination::emailsListVerify : SarvDestination::emailsListScan;
}

SarvDestination addressDestination(bool verified, bool hasBreaches, bool scanned) {
  if (verified) return SarvDestination::monitorEntry;
  if (hasBreaches) return SarvDestination::verifyPage;
  return scanned ? SarvDestination::safeEmailPage : SarvDestination::none;
}

}  // namespace kestrix::mobile
