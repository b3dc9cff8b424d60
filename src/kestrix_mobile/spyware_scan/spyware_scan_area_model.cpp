/*
 * Derives the tile's status, count and animation from the cubit and the dashboard. The constructor
 * forwards every cubit state as changed, so QML reads all three properties again together.
 */
#include "kestrix_mobile/spyware_scan/spyware_scan_area_model.h"

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_cubit.h"

namespace kestrix::mobile {

SpywareScanAreaModel::SpywareScanAreaModel(SpywareScanCubit& cubit, const core::DashboardRepo& dashboard,
                                           QObject* parent)
    : QObject(parent), cubit_(cubit), dashboard_(dashboard) {
  connect(&cubit_, &SpywareScanCubit::stateChanged, this, &SpywareScanAreaModel::changed);
}

QString SpywareScanAreaModel::status() const {
  // A risky result outranks the dashboard's scan recommendation.
  if (riskyCount() > 0) return QStringLiteral("found");
  if (dashboard_.checkIfShowScanNeeded(core::FeatureType::spywareScan)) return QStringLiteral("recommended");
  return QStringLiteral("clean");
}

int SpywareScanAreaModel::riskyCount() const { return cubit_.riskyCount(); }

QString SpywareScanAreaModel::animation() const {
  const QString current = status();
  // Maps found, recommended and clean to red, yellow and green; for example, found gives
  // qrc:/assets/lottie/spy_scanner_red.json.
  const QLatin1String colour(current == QLatin1String("found")         ? "red"
                             : current == QLatin1String("recommended") ? "yellow"
                                                                       : "green");
  return QStringLiteral("qrc:/assets/lottie/spy_scanner_%1.json").arg(colour);
}

}  // namespace kestrix::mobile
