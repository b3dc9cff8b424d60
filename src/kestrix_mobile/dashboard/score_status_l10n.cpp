/*
 * Translates a band's English status name by exact, case-sensitive comparison with the five known
 * names.
 */
#include "kestrix_mobile/dashboard/score_status_l10n.h"

#include "l10n/app_localizations.h"

namespace kestrix::mobile {

QString localizedScoreStatus(const QString& statusName, const l10n::AppLocalizations& texts) {
  if (statusName == QLatin1String("Low")) return texts.dashboardScoreStatusLow();
  if (statusName == QLatin1String("Fair")) return texts.dashboardScoreStatusFair();
  if (statusName == QLatin1String("Good")) return texts.dashboardScoreStatusGood();
  if (statusName == QLatin1String("Very Good")) return texts.dashboardScoreStatusVeryGood();
  if (statusName == QLatin1String("Excellent")) return texts.dashboardScoreStatusExcellent();
  // Any other name, including a differently cased one such as "very good", comes back
  // untranslated.
  return statusName;
}

}  // namespace kestrix::mobile
