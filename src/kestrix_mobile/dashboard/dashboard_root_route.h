#pragma once

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::mobile {

// The route name of the dashboard's root page when it replaces a flow.
inline const QString kDashboardRootRouteName = QStringLiteral("MainPage");

// Pushes the root page `page` on `navigator` under "MainPage" and removes every route below
// it; completes when that route is popped.
QCoro::Task<> pushDashboardRootAndRemove(platform::Navigator& navigator, QUrl page);

}  // namespace kestrix::mobile
