/*
 * Opens the ad blocker's detail page and setup guide on a QML navigator, and sends the tile's
 * switch to the state holder. Both pages get this object and the localisations as arguments. After
 * a switch-on leaves the extension off, switchThenGuide() opens the guide. watchSetup() then polls
 * the status through the clock and closes the guide once the state holder reports the extension
 * turning on.
 */
#include "kestrix_mobile/ad_blocker/ad_blocker_screens.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

#include "l10n/app_localizations.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/js_bridge/start_on_navigator.h"

namespace kestrix::mobile {
namespace {

// Both pages get the same two arguments, passed as QObject pointers inside a QVariantMap so QML
// can read them.
QVariantMap pageArguments(AdBlockerScreens* screens, l10n::AppLocalizations* texts) {
  return {{QStringLiteral("screens"), QVariant::fromValue(static_cast<QObject*>(screens))},
          {QStringLiteral("texts"), QVariant::fromValue(static_cast<QObject*>(texts))}};
}

}  // namespace

const QString AdBlockerScreens::pageRoute = QStringLiteral("AdBlocker");
const QString AdBlockerScreens::setupRoute = QStringLiteral("AdBlockerSetup");

QUrl AdBlockerScreens::pageUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/AdBlocker/AdBlockerPage.qml")); }
QUrl AdBlockerScreens::setupUrl() { return QUrl(QStringLiteral("qrc:/Kestrix/AdBlocker/AdBlockerSetupPage.qml")); }

AdBlockerScreens::AdBlockerScreens(AdBlockerCubit& cubit, platform::Clock& clock, QObject* parent)
    : QObject(parent), cubit_(cubit), clock_(clock) {}

QCoro::Task<> AdBlockerScreens::showPage(platform::Navigator& navigator, l10n::AppLocalizations* texts) {
  // The push is awaited, so this coroutine ends only when the page is closed.
  co_await navigator.push(platform::getRoute(pageUrl(), pageRoute, pageArguments(this, texts)));
}

QCoro::Task<> AdBlockerScreens::showSetup(platform::Navigator& navigator, l10n::AppLocalizations* texts) {
  co_await navigator.push(platform::getRoute(setupUrl(), setupRoute, pageArguments(this, texts)));
}

void AdBlockerScreens::openPage(QQuickItem* from, l10n::AppLocalizations* texts) {
  platform::Navigator* navigator = platform::Navigator::of(from);
  // With no navigator around `from`, or with no texts, nothing opens.
  if (!navigator || !texts) return;
  detach(showPage(*navigator, texts), QStringLiteral("opening the ad blocker"));
}

shared_ui::PendingAction* AdBlockerScreens::openSetup(QQuickItem* from, l10n::AppLocalizations* texts) {
  // Without the texts there is no guide to show, and the action settles at once.
  std::function<QCoro::Task<>(platform::Navigator&)> open;
  if (texts) open = [this, texts](platform::Navigator& navigator) { return showSetup(navigator, texts); };
  return shared_ui::startOnNavigatorOf(from, std::move(open));
}

void AdBlockerScreens::openFromTile(QQuickItem* tile, l10n::AppLocalizations* texts) {
  if (cubit_.state().status == AdBlockerStatus::extensionOff) {
    // The guide's pending action is not kept here; the tile has no outcome to wait for.
    openSetup(tile, texts);
  } else {
    openPage(tile, texts);
  }
}

shared_ui::PendingAction* AdBlockerScreens::switchFromTile(QQuickItem* tile, bool wished,
                                                           l10n::AppLocalizations* texts) {
  platform::trackEvent(wished ? QStringLiteral("ButtonEnableAdBlockerPressed")
                              : QStringLiteral("ButtonDisableAdBlockerPressed"),
                       nlohmann::ordered_json::object());
  // The tile is held through a QPointer, so the coroutine can tell whether the tile was destroyed
  // during the switch.
  return shared_ui::PendingAction::start(switchThenGuide(QPointer<QQuickItem>(tile), wished, texts));
}

QCoro::Task<> AdBlockerScreens::switchThenGuide(QPointer<QQuickItem> tile, bool wished,
                                                l10n::AppLocalizations* texts) {
  // This object may be destroyed while the switch is awaited, so `self` is checked before any
  // member is used again.
  QPointer<AdBlockerScreens> self(this);
  co_await cubit_.toggle(wished);
  if (!wished || !self || !tile || !tile->isVisible()) co_return;
  // For example, a switch-on that fails with the extension-disabled code, or that succeeds while
  // the host reports the extension off, both leave extensionOff and open the guide.
  if (cubit_.state().status != AdBlockerStatus::extensionOff) co_return;
  platform::Navigator* navigator = platform::Navigator::of(tile);
  // The guide is detached, so the pending action settles with the switch and does not wait for the
  // guide to close.
  if (navigator && texts) detach(showSetup(*navigator, texts), QStringLiteral("opening the ad-blocker setup"));
}

void AdBlockerScreens::watchSetup(QQuickItem* page) {
  if (!page) return;
  clock_.periodic(kSetupRecheckInterval, page, [this, self = QPointer<AdBlockerScreens>(this)] {
    // The `self` check skips the refresh if this object is gone while the page still exists.
    if (self) detach(cubit_.refreshStatus(), QStringLiteral("ad-blocker status check"));
  });
  // The flag is shared between copies of the lambda and starts from the current value, so only a
  // change from off to on counts.
  auto wasEnabled = std::make_shared<bool>(cubit_.state().extensionEnabled);
  // With the page as the connection's context, the connection is removed when the page is
  // destroyed.
  connect(&cubit_, &AdBlockerCubit::stateChanged, page, [this, page, wasEnabled] {
    const bool enabled = cubit_.state().extensionEnabled;
    const bool turnedOn = enabled && !*wasEnabled;
    *wasEnabled = enabled;
    if (!turnedOn) return;
    if (platform::Navigator* navigator = platform::Navigator::of(page)) {
      // Only this guide's own route is removed; the pages below it stay.
      navigator->removeRoute(navigator->routeOf(page));
    }
  });
}

}  // namespace kestrix::mobile
