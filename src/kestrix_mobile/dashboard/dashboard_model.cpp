/*
 * Adapts the dashboard repository for QML: score, band and scan flag are read from the repository
 * on each access, and its score callback and scan signal are re-emitted as this object's notify
 * signals. trackOpened adds the band's status name to the repository's chat info and sends both as
 * one analytics event.
 */
#include "kestrix_mobile/dashboard/dashboard_model.h"

#include <QLoggingCategory>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {
namespace {
Q_LOGGING_CATEGORY(lcDashboardAreasList, "DashboardAreasList")
}

DashboardModel::DashboardModel(core::DashboardRepo& repo, QObject* parent) : QObject(parent), repo_(repo) {
  // The new value passed in is ignored; QML rereads score and band through the getters.
  repo_.listenScore(this, [this](double) {
    qCDebug(lcDashboardAreasList) << "Score changed";
    emit scoreChanged();
  });
  connect(&repo_, &core::DashboardRepo::scanRunningChanged, this, &DashboardModel::scanRunningChanged);
}

double DashboardModel::score() const { return repo_.getScore(); }

core::ScoreBand DashboardModel::band() const { return repo_.scoreStatus(); }

bool DashboardModel::scanRunning() const { return repo_.isScanRunning(); }

void DashboardModel::trackOpened() const {
  nlohmann::ordered_json properties = repo_.getGeneralChatInfo();
  properties["scoreStatus"] = band().statusName.toStdString();
  platform::trackEvent(QStringLiteral("DashboardOpened"), std::move(properties));
}

}  // namespace kestrix::mobile
