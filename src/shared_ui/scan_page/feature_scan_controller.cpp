/*
 * Times the scan page from a Clock. start records the start time and arms three things: the
 * one-shot finish at the total time, a self-re-arming frame tick for progress, and a chain of step
 * advances that each schedule the next. The timeline is rebuilt from the current properties on
 * every read. finish sets progress to 1 and pops the route holding the page.
 */
#include "shared_ui/scan_page/feature_scan_controller.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/clock.h"
#include "platform/navigation/navigator.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::shared_ui {

using std::chrono::milliseconds;

FeatureScanController::FeatureScanController(QObject* parent) : QObject(parent) {}

platform::Clock& FeatureScanController::clock() const { return clock_ ? *clock_ : uiClock(this); }

void FeatureScanController::setPageName(const QString& name) {
  if (name == pageName_) return;
  pageName_ = name;
  emit configurationChanged();
}

void FeatureScanController::setSteps(const QStringList& steps) {
  if (steps == steps_) return;
  steps_ = steps;
  emit configurationChanged();
}

// An empty list yields one empty string, so the carousel and the timeline both see a single step.
QStringList FeatureScanController::shownSteps() const { return steps_.isEmpty() ? QStringList{QString()} : steps_; }

void FeatureScanController::setTotalTime(int milliseconds) {
  if (milliseconds == totalTime_) return;
  totalTime_ = milliseconds;
  emit configurationChanged();
}

void FeatureScanController::setPage(QQuickItem* page) {
  if (page == page_) return;
  page_ = page;
  emit configurationChanged();
}

FeatureScanTimeline FeatureScanController::timeline() const {
  return FeatureScanTimeline(milliseconds(totalTime_), static_cast<int>(shownSteps().size()));
}

milliseconds FeatureScanController::elapsed() const {
  // Valid only after start; startedAt_ is empty before.
  return milliseconds(startedAt_->msecsTo(clock().now()));
}

void FeatureScanController::start() {
  if (startedAt_) return;
  startedAt_ = clock().now();
  platform::trackEvent(pageName_ + QStringLiteral("Shown"), nlohmann::ordered_json::object());
  clock().singleShot(timeline().total(), this, [this] { finish(); });
  clock().singleShot(kFrame, this, [this] { tick(); });
  scheduleNextStep();
}

void FeatureScanController::tick() {
  // Once finished, the tick is no longer re-armed, ending the frame loop.
  if (finished_) return;
  const double next = timeline().progressAt(elapsed());
  if (next != progress_) {
    progress_ = next;
    emit progressChanged();
  }
  clock().singleShot(kFrame, this, [this] { tick(); });
}

void FeatureScanController::scheduleNextStep() {
  const FeatureScanTimeline line = timeline();
  // A single step schedules nothing; with 3 steps, advances are scheduled to steps 1 and 2.
  if (currentStep_ >= line.stepCount() - 1) return;
  // Each advance is due at a whole multiple of the interval from the start, as a periodic
  // timer would fire.
  const milliseconds due = line.advanceInterval() * (currentStep_ + 1);
  // Example: total 3000 ms with 3 steps gives an interval of 750, so advances are due at 750 and
  // 1500 ms. Subtracting elapsed keeps a late timer from pushing later advances back.
  clock().singleShot(due - elapsed(), this, [this] {
    // The step is recomputed from the clock rather than incremented, so a late firing lands on the
    // right step.
    currentStep_ = timeline().stepAt(elapsed());
    emit currentStepChanged();
    scheduleNextStep();
  });
}

void FeatureScanController::finish() {
  if (finished_) return;
  finished_ = true;
  // Progress jumps to 1 even when the last tick fell short of the total.
  if (progress_ != 1.0) {
    progress_ = 1.0;
    emit progressChanged();
  }
  emit finishedChanged();
  popOwnRoute();
}

platform::Route* FeatureScanController::ownRoute() const {
  // Climbs QObject parents, not visual parents, from the page to the first Route.
  for (QObject* object = page_; object; object = object->parent()) {
    if (auto* route = qobject_cast<platform::Route*>(object)) return route;
  }
  return nullptr;
}

void FeatureScanController::popOwnRoute() {
  platform::Route* route = ownRoute();
  platform::Navigator* navigator = route ? qobject_cast<platform::Navigator*>(route->parent()) : nullptr;
  // A page that already left its navigator (the back button during the fade-out) closes
  // nothing.
  if (!navigator || !route->isActive()) return;
  if (navigator->currentRoute() == route) {
    navigator->pop(true);
    return;
  }
  // Something lies on top of the page: close it once it is uncovered, while it is still
  // in the history.
  QPointer<platform::Route> guarded(route);
  // The QPointer notices a route destroyed while covered. disconnect(this) drops this handler once
  // the route is gone, inactive or popped.
  connect(navigator, &platform::Navigator::historyChanged, this, [this, navigator, guarded] {
    if (!guarded || !guarded->isActive()) {
      navigator->disconnect(this);
    } else if (navigator->currentRoute() == guarded) {
      navigator->disconnect(this);
      navigator->pop(true);
    }
  });
}

}  // namespace kestrix::shared_ui
