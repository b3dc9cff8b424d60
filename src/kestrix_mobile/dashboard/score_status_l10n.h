#pragma once

#include <QString>

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::mobile {

// The catalogue text of a score band's status name: "Low", "Fair", "Good", "Very Good" and
// "Excellent" give dashboardScoreStatusLow ... dashboardScoreStatusExcellent; any other text
// is returned unchanged.
QString localizedScoreStatus(const QString& statusName, const l10n::AppLocalizations& texts);

}  // namespace kestrix::mobile
