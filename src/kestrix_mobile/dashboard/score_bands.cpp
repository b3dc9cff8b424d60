/*
 * Wraps the core score band lookup and the status name translation for QML.
 */
#include "kestrix_mobile/dashboard/score_bands.h"

#include "kestrix_mobile/dashboard/score_status_l10n.h"
#include "l10n/app_localizations.h"

namespace kestrix::mobile {

core::ScoreBand ScoreBands::of(double score) const { return core::scoreBandOf(score); }

QString ScoreBands::localizedStatus(const QString& statusName, l10n::AppLocalizations* texts) const {
  // With no catalogue, the English status name is returned as is.
  return texts ? localizedScoreStatus(statusName, *texts) : statusName;
}

QVariantList ScoreBands::sampleScores() const { return {85, 75, 50, 21, 10}; }

}  // namespace kestrix::mobile
