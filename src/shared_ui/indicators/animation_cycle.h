#pragma once

#include <QObject>

#include "platform/async/clock.h"
#include "platform/async/timer_handle.h"

namespace kestrix::shared_ui {

// When a repeating animation plays: from its start each time it becomes shown, again
// `pause` ms after each run while it is still shown, and never while hidden (hiding stops
// a run and the wait). The QML owner binds `shown` (its visibility, once the animation is
// loaded), plays the animation from its start on play(), stops it on stop(), and calls
// finished() when a run has ended.
class AnimationCycle : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
  Q_PROPERTY(int pause READ pause WRITE setPause NOTIFY pauseChanged)
  // A run is under way (from play() to finished() or stop()).
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)

 public:
  explicit AnimationCycle(QObject* parent = nullptr) : AnimationCycle(platform::Clock::system(), parent) {}
  explicit AnimationCycle(platform::Clock& clock, QObject* parent = nullptr);

  bool shown() const { return shown_; }
  void setShown(bool shown);
  int pause() const { return pause_; }
  void setPause(int milliseconds);
  bool running() const { return running_; }

  // The animation's run has ended.
  Q_INVOKABLE void finished();

 signals:
  void play();
  void stop();
  void shownChanged();
  void pauseChanged();
  void runningChanged();

 private:
  void start();
  void setRunning(bool running);

  platform::Clock& clock_;
  bool shown_ = false;
  int pause_ = 0;
  bool running_ = false;
  platform::TimerHandle wait_;
};

}  // namespace kestrix::shared_ui
