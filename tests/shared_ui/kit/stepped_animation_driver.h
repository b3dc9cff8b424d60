#pragma once

#include <QAbstractAnimation>

// An animation clock that moves only when stepped: scenes are grabbed at the same point of
// their animations (entrances finished) however busy the machine is.
class SteppedAnimationDriver : public QAnimationDriver {
 public:
  void step(qint64 milliseconds) {
    elapsed_ += milliseconds;
    advance();
  }

  qint64 elapsed() const override { return elapsed_; }

 private:
  qint64 elapsed_ = 0;
};
