/*
 * Connects the system check's state holder and the dashboard repository to the screens. The tile
 * look is recomputed whenever either of them reports a change. show runs the tutorial, an optional
 * scan animation, a detached scan and the page push in that order, passing itself and the texts to
 * the page. open, scanAgain and showHelp are the QML entry points, and each starts its task
 * without waiting for it.
 */
#include "kestrix_mobile/system_check/system_check_feature.h"

#include <QQuickItem>

#include "kestrix_core/dashboard/dashboard_repo.h"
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

const QString SystemCheckFeature::pageRoute = QStringLiteral("SystemCheck");
const QString SystemCheckFeature::osUpdateStepsRoute = QStringLiteral("OsUpdateSteps");
const QString SystemCheckFeature::jailbreakStepsRoute = QStringLiteral("JailbreakSteps");

QUrl SystemCheckFeature::pageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/SystemCheck/SystemCheckPage.qml")); }
QUrl SystemCheckFeature::tutorialUrl() {
  return QUrl(QStringLiteral("qrc:/Kestrix/SystemCheck/DeviceCheckTutorial.qml"));
}

SystemCheckFeature::SystemCheckFeature(SystemCheckCubit& cubit, core::DashboardRepo& dashboard, QObject* parent)
    : QObject(parent), cubit_(cubit), dashboard_(dashboard) {
  // Every state of the state holder, equal ones included, announces a possibly new tile look.
  connect(&cubit_, &SystemCheckCubit::stateChanged, this, &SystemCheckFeature::tileLookChanged);
  dashboard_.listenScore(this, [this](double) { emit tileLookChanged(); });
}

system_check_tile::Look SystemCheckFeature::tileLook() const {
  // Example: with both first checks done, no scan recommended, an update due and the jailbreak
  // check failed, lookOf gets (false, true, true).
  return system_check_tile::lookOf(
      dashboard_.checkIfScanRecommended(core::FeatureType::deviceCheck) || cubit_.firstChecksPending(),
      cubit_.getIssuesCount() > 0, cubit_.anyCheckFailed());
}

QCoro::Task<> SystemCheckFeature::show(platform::Navigator& navigator, l10n::AppLocalizations* texts) {
  // Both are checked after each await, because the navigator or this object may be destroyed while
  // the tutorial or the animation is up.
  QPointer<platform::Navigator> guard(&navigator);
  QPointer<SystemCheckFeature> self(this);
  co_await showFeatureTutorialIfNeed(navigator, dashboard_, core::FeatureType::deviceCheck, tutorialUrl(), texts);
  if (!guard || !self) co_return;
  // When the repository says no animation is needed, the scan and push follow at once.
  if (dashboard_.checkIfShowScanNeeded(core::FeatureType::deviceCheck)) {
    const std::optional<bool> ran = co_await showFeatureScanAnimation(
        navigator, dashboard_, *texts, shared_ui::systemCheckStepsIOS(*texts), core::FeatureType::deviceCheck,
        QString::fromLatin1("SystemCheckScanAnimation"));
    // Only an animation that ran to its end (true) goes on; false or an empty result returns
    // without scanning or pushing.
    if (ran != true || !guard || !self) co_return;
  }
  // The scan is not awaited, so the page shows at once and redraws as the state holder emits.
  detach(cubit_.scan(), QString::fromLatin1("system check scan"));
  QVariantMap arguments;
  // The page gets this feature, through which it reaches the state holder, the tile look and
  // scanAgain.
  arguments.insert(QString::fromLatin1("feature"), QVariant::fromValue(static_cast<QObject*>(this)));
  arguments.insert(QString::fromLatin1("texts"), QVariant::fromValue(static_cast<QObject*>(texts)));
  co_await navigator.push(platform::getRoute(pageUrl(), pageRoute, arguments));
}

void SystemCheckFeature::open(QQuickItem* from, l10n::AppLocalizations* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  // show dereferences `texts` when the animation plays, so a null `texts` stops here along with a
  // missing navigator.
  if (!navigator || !texts) return;
  detach(show(*navigator, texts), QStringLiteral("opening the system check"));
}

void SystemCheckFeature::scanAgain() { detach(cubit_.scan(), QStringLiteral("system check scan again")); }

void SystemCheckFeature::showHelp(QQuickItem* from, l10n::AppLocalizations* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  if (!navigator) return;
  QVariantMap properties{{QStringLiteral("openFeaturePageButton"), false},
                         {QStringLiteral("texts"), QVariant::fromValue(static_cast<QObject*>(texts))}};
  detach(shared_ui::showTutorialSheet(*navigator, tutorialUrl(), std::move(properties)),
         QStringLiteral("device check tutorial"));
  // The sheet is detached, so the event is sent as the sheet opens, not when it closes.
  platform::trackEvent(QStringLiteral("DeviceSystemCheckInstructionClicked"), nlohmann::ordered_json());
}

}  // namespace kestrix::mobile
