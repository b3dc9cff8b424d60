/*
 * Opens the shared feature scan page for one feature, titled with the feature's localized name and
 * running for a time taken from the dashboard repository.
 */
#include "kestrix_mobile/dashboard/feature_scan_animation.h"

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "l10n/feature_names/feature_name_l10n.h"
#include "shared_ui/scan_page/feature_scan_page.h"

namespace kestrix::mobile {

QCoro::Task<std::optional<bool>> showFeatureScanAnimation(platform::Navigator& navigator,
                                                          const core::DashboardRepo& dashboard,
                                                          const l10n::AppLocalizations& texts, QStringList steps,
                                                          core::FeatureType type, QString pageName) {
  // The repository's value is cast to a whole millisecond count before the chrono wrap, so a
  // fractional 3412.7 would become 3412 ms.
  const auto totalTime = std::chrono::milliseconds(static_cast<qint64>(dashboard.calculateAnimationTime()));
  return shared_ui::FeatureScanPage::show(
      navigator, shared_ui::FeatureScanRequest(std::move(pageName), l10n::featureName(type, texts), std::move(steps), totalTime));
}

}  // namespace kestrix::mobile
