#include "kestrix_mobile/sarv/sarv_page_choice.h"

namespace kestrix::mobile {

SarvPage entryPage(int verifiedBreachesCount, bool someAddressNeedsVerifying) {
  if (verifiedBreachesCount > 0) return SarvPage::breachesList;
  return someAddressNeedsVerifying ? SarvPage::emailsListToVerify : SarvPage::emailsListToScan;
}

SarvPage addressPage(bool verified, bool hasBreaches) {
  if (verified) return SarvPage::breachesList;
  return hasBreaches ? SarvPage::verifyAddress : SarvPage::safeAddress;
}

}  // namespace kestrix::mobile
