/*
 * Drives the scanning page through three timed waits, each started by runFor, with stage_ gating
 * start and the two answers so each acts once and only while its question is open.
 */
#include "kestrix_mobile/in_app_onboarding/scan_flow_timer.h"

#include "platform/async/clock.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/route.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace kestrix::mobile {

ScanFlowTimer::ScanFlowTimer(QObject* parent) : QObject(parent) {}

void ScanFlowTimer::setPage(QQuickItem* page) {
  if (page_ == page) return;
  page_ = page;
  emit pageChanged();
}

platform::Clock& ScanFlowTimer::clock() const { return clock_ ? *clock_ : shared_ui::uiClock(this); }

bool ScanFlowTimer::pageWasLeft() const {
  // Without a page, or with a navigator whose route is gone or inactive, the flow stops; with no
  // navigator at all it keeps running.
  if (!page_) return true;
  platform::Navigator* navigator = platform::Navigator::of(page_);
  platform::Route* route = navigator ? navigator->routeOf(page_) : nullptr;
  // A page shown outside a navigator (a preview) has no route to leave.
  return navigator && (!route || !route->isActive());
}

void ScanFlowTimer::start() {
  if (stage_ != Stage::idle) return;
  runFor(kUntilLocationQuestion, Stage::locationQuestion);
}

void ScanFlowTimer::runFor(std::chrono::milliseconds delay, Stage next) {
  // While running, both answer methods refuse, so taps during a wait are ignored.
  stage_ = Stage::running;
  timer_ = clock().singleShot(delay, this, [this, next] {
    // Checked when the wait ends, not when it starts: leaving mid-wait sets done and emits
    // nothing, finished included.
    if (pageWasLeft()) {
      stage_ = Stage::done;
      return;
    }
    stage_ = next;
    if (next == Stage::locationQuestion) emit locationQuestionDue();
    else if (next == Stage::emailQuestion) emit emailQuestionDue();
    else emit finished(shouldScanEmail_);
  });
}

void ScanFlowTimer::answerLocation(bool yes) {
  if (stage_ != Stage::locationQuestion) return;
  emit locationAnswered(yes);
  runFor(kUntilEmailQuestion, Stage::emailQuestion);
}

void ScanFlowTimer::answerEmail(bool yes) {
  if (stage_ != Stage::emailQuestion) return;
  shouldScanEmail_ = yes;
  emit emailAnswered();
  // Done as the target makes the last wait emit finished with the stored answer.
  runFor(kUntilEnd, Stage::done);
}

}  // namespace kestrix::mobile
