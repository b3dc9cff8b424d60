/*
 * Drives a repeating animation through signals: showing starts a run at once, each finished run
 * waits pause milliseconds on the clock before the next one if it is still shown, and hiding
 * cancels the wait and stops a run that is under way.
 */
#include "shared_ui/indicators/animation_cycle.h"

#include <chrono>

namespace kestrix::shared_ui {

AnimationCycle::AnimationCycle(platform::Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

void AnimationCycle::setShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  emit shownChanged();
  if (shown_) {
    start();
    return;
  }
  wait_.cancel();
  if (running_) {
    setRunning(false);
    emit stop();
  }
}

void AnimationCycle::setPause(int milliseconds) {
  if (pause_ == milliseconds) return;
  pause_ = milliseconds;
  emit pauseChanged();
}

void AnimationCycle::finished() {
  // A finished() that comes after stop(), or a second one for the same run, is ignored, so no
  // extra wait is scheduled.
  if (!running_) return;
  setRunning(false);
  wait_ = clock_.singleShot(std::chrono::milliseconds(pause_), this, [this] {
    if (shown_) start();
  });
}

void AnimationCycle::start() {
  wait_.cancel();
  setRunning(true);
  emit play();
}

void AnimationCycle::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  emit runningChanged();
}

}  // namespace kestrix::shared_ui
