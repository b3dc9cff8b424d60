#include "kestrix_mobile/dashboard/feature_tutorial.h"

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "shared_ui/tutorial/tutorial_sheet.h"

namespace kestrix::mobile {

// Shows a feature's tutorial sheet until the user has finished it once, and records that in the
// dashboard repository.
QCoro::Task<> showFeatureTutorialIfNeed(platform::Navigator& navigator, core::DashboardRepo& dashboard,
                                        core::FeatureType type, QUrl sheet, QObject* texts) {
  if (dashboard.isInfoPopupShown(type)) co_return;
  QVariantMap properties;
  properties.insert(QStringLiteral("openFeaturePageButton"), true);
  properties.insert(QStringLiteral("texts"), QVariant::fromValue(texts));
  const bool finished = co_await shared_ui::showTutorialSheet(navigator, std::move(sheet), std::move(properties));
  // Only a finished sheet is marked; a false result leaves the mark unset, so the next call offers
  // the sheet again.
  if (finished) co_await dashboard.setInfoPopupShown(type);
}

}  // namespace kestrix::mobile
