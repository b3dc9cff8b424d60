/*
 * Each feature keeps its record in the shared box under featureTypeTitle(featureType()), so
 * readSettings() and storeSettings() both take their key from the subclass's type. scan() stores
 * the new date before it announces any score.
 */
#include "kestrix_core/common/base_dashboard_repo.h"

namespace kestrix::core {

BaseDashboardRepo::BaseDashboardRepo(platform::Box<BaseDashboardSettings> settingsBox,
                                     platform::Clock& clock, QObject* parent)
    : QObject(parent), settingsBox_(std::move(settingsBox)), clock_(clock) {}

QCoro::Task<> BaseDashboardRepo::scan() {
  // If the write throws, the coroutine stops here, so neither the delayed nor the immediate score
  // announcement happens.
  co_await storeSettings(readSettings().copyWith(clock_.now()));
  clock_.singleShot(kRescanScoreDelay, this, [this] { updateScore(); });
  updateScore();
}

nlohmann::ordered_json BaseDashboardRepo::getGeneralChatInfo() const {
  nlohmann::ordered_json info = nlohmann::ordered_json::object();
  info[featureTypeTitle(featureType()).toStdString()] = getAdditionalChatData();
  return info;
}

void BaseDashboardRepo::updateScore() { emit scoreUpdated(getScore()); }

std::optional<QDateTime> BaseDashboardRepo::getLastScanDate() const {
  return readSettings().lastScanDate;
}

// Example: spywareScan, with weight 0.04, gives 99.96; dashboard, with weight 5.0, gives 95.
double BaseDashboardRepo::getFinishedScore() const { return 100.0 - featureWeight(); }

double BaseDashboardRepo::featureWeight() const { return featureTypeWeight(featureType()); }

QMetaObject::Connection BaseDashboardRepo::listenScore(QObject* context,
                                                       std::function<void(double)> onScore) {
  return connect(this, &BaseDashboardRepo::scoreUpdated, context, std::move(onScore),
                 Qt::QueuedConnection);
}

BaseDashboardSettings BaseDashboardRepo::readSettings() const {
  // The key depends on the virtual featureType(), so two subclasses that answer the same type
  // share one record.
  return settingsBox_.get(featureTypeTitle(featureType())).value_or(BaseDashboardSettings{});
}

QCoro::Task<> BaseDashboardRepo::storeSettings(BaseDashboardSettings settings) {
  co_await settingsBox_.put(featureTypeTitle(featureType()), std::move(settings));
}

}  // namespace kestrix::core
