#pragma once

#include <QObject>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/feature_type.h"

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The first-use showing of a feature's tutorial (`sheet`, a QML file whose root is a
// TutorialSheet with the property `openFeaturePageButton`): nothing when the dashboard has
// the tutorial of `type` marked as shown; otherwise the tutorial with its finishing button,
// and the mark once the user finished it. Closed or dismissed, it stays unmarked and comes
// again on the next opening. `texts` are the catalogue texts in force.
QCoro::Task<> showFeatureTutorialIfNeed(platform::Navigator& navigator, core::DashboardRepo& dashboard,
                                        core::FeatureType type, QUrl sheet, QObject* texts);

}  // namespace kestrix::mobile
