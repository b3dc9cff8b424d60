#include "kestrix_mobile/spyware_scan/spyware_scan_page.h"

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_core/spyware_scan/applications_scan_repo.h"
#include "kestrix_mobile/dashboard/feature_scan_animation.h"
#include "kestrix_mobile/dashboard/feature_tutorial.h"
#include "l10n/app_localizations.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "shared_ui/scan_page/feature_scan_steps.h"
#include "shared_ui/tutorial/tutorial_sheet.h"

namespace kestrix::mobile {

namespace {
// Outside the coroutines: GCC cannot keep a char array operand in a coroutine frame.
QUrl tutorialUrl() { return QUrl(QString::fromLatin1(SpywareScanPage::kTutorial)); }
QString routeName() { return QString::fromLatin1(SpywareScanPage::kRouteName); }

// The tutorial without its "Scan now".
QVariantMap helpButtonProperties(l10n::AppLocalizations& texts) {
  return {{QStringLiteral("openFeaturePageButton"), false}, {QStringLiteral("texts"), QVariant::fromValue(&texts)}};
}
}  // namespace

QCoro::Task<> SpywareScanPage::show(platform::Navigator& navigator) const {
  // Copied: the caller's object may go while this awaits.
  const SpywareScanPage entry = *this;
  QPointer<platform::Navigator> target(&navigator);
  co_await showFeatureTutorialIfNeed(navigator, entry.dashboard, core::FeatureType::spywareScan,
                                     tutorialUrl(), &entry.texts);
  if (!target) co_return;
  co_await showFeatureScanAnimation(*target, entry.dashboard, entry.texts,
                                    shared_ui::spywareScanAnimationSteps(entry.texts), core::FeatureType::spywareScan,
                                    QStringLiteral("SpywareScanAnimation"));
  // The full scan reports its own failures; the page shows the stored results meanwhile.
  detach(entry.repository.scan(), QStringLiteral("hidden-app scan"));
  if (!target) co_return;
  co_await target->push(platform::getRoute(entry.resultsPage, routeName()));
}

QCoro::Task<> SpywareScanPage::showTutorial(platform::Navigator& navigator, l10n::AppLocalizations& texts) {
  platform::trackEvent(QStringLiteral("SpywareScanInstructionClicked"), nlohmann::ordered_json::object());
  co_await shared_ui::showTutorialSheet(navigator, tutorialUrl(), helpButtonProperties(texts));
}

}  // namespace kestrix::mobile
