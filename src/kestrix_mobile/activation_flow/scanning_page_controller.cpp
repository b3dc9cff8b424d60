/*
 * Drives the scanning page from QML. The page, screen name, steps and scan function are set as
 * properties, and QML then calls start(). That call starts a periodic timer whose ticks run
 * advance(). Once enough steps have been seen, advance() schedules closeOwnRoute(), which stops
 * the carousel and removes the page's route from its navigator.
 */
#include "kestrix_mobile/activation_flow/scanning_page_controller.h"

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/clock.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::mobile {

ScanningPageController::ScanningPageController(QObject* parent) : QObject(parent) {}

void ScanningPageController::setPage(QQuickItem* page) {
  if (page_ == page) return;
  page_ = page;
  emit configurationChanged();
}

void ScanningPageController::setScreenName(const QString& name) {
  if (screenName_ == name) return;
  screenName_ = name;
  emit configurationChanged();
}

void ScanningPageController::setSteps(const QStringList& steps) {
  if (steps_ == steps) return;
  steps_ = steps;
  emit configurationChanged();
}

void ScanningPageController::setStartScan(const QJSValue& function) {
  // QJSValue values are not compared for equality, so setting the same function again still emits.
  startScan_ = function;
  emit configurationChanged();
}

platform::Clock& ScanningPageController::clock() const {
  // A test can inject its own clock; without one, the UI clock found for this object is used.
  return clock_ ? *clock_ : shared_ui::uiClock(this);
}

void ScanningPageController::start() {
  if (started_) return;
  started_ = true;
  platform::trackEvent(screenName_ + QStringLiteral("Shown"), nlohmann::ordered_json::object());
  if (startScan_.isCallable()) startScan_.call();
  // The handle is kept in autoplay_ so that closeOwnRoute() can cancel the ticks.
  autoplay_ = clock().periodic(kStepPeriod, this, [this] { advance(); });
}

void ScanningPageController::advance() {
  if (steps_.isEmpty()) return;
  // The carousel goes round: after the last step comes the first.
  const int next = (currentStep_ + 1) % int(steps_.size());
  currentStep_ = next;
  seenSteps_.append(next - 1);
  emit currentStepChanged();
  // With 3 steps, ticks move to steps 1 and 2 and record 0 and 1; the count then reaches 2 and the
  // close is scheduled. An empty step list never moves and never schedules it.
  if (seenSteps_.size() == steps_.size() - 1) {
    close_ = clock().singleShot(kCloseDelay, this, [this] { closeOwnRoute(); });
  }
}

void ScanningPageController::closeOwnRoute() {
  autoplay_.cancel();
  // page_ is a QPointer, so a destroyed page reads as null here and the route lookup is skipped.
  platform::Navigator* navigator = page_ ? platform::Navigator::of(page_) : nullptr;
  platform::Route* route = navigator ? navigator->routeOf(page_) : nullptr;
  // An inactive route was already left or replaced, so it is not removed a second time.
  if (route && route->isActive()) navigator->removeRoute(route);
}

}  // namespace kestrix::mobile
