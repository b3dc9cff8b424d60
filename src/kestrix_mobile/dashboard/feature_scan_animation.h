#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/feature_type.h"

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// Shows the feature scan page of `type` on `navigator` under `pageName`: the app bar shows
// the feature's name in the language of `texts`, and the ring runs for the total time the
// dashboard repository draws for this showing (3000 to 3600 ms). Answers true when it ran to
// its end, none when the user left with the back button.
QCoro::Task<std::optional<bool>> showFeatureScanAnimation(platform::Navigator& navigator,
                                                          const core::DashboardRepo& dashboard,
                                                          const l10n::AppLocalizations& texts, QStringList steps,
                                                          core::FeatureType type, QString pageName);

}  // namespace kestrix::mobile
