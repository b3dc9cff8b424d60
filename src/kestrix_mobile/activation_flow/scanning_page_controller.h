#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <chrono>

#include "platform/async/timer_handle.h"

namespace kestrix::platform {
class Clock;
}

namespace kestrix::mobile {

// The timing of the scan of all features' page (ScanningPage). start() tracks the screen
// name followed by "Shown" and calls `startScan` (not awaited). The step carousel moves on
// by itself every kStepPeriod; each move to step i records i - 1 among the steps seen, and
// once one fewer steps than there are have been seen, the page closes its own route
// kCloseDelay later, whether or not the scan has finished. The timers belong to the page:
// a page that was left earlier does nothing more.
class ScanningPageController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY configurationChanged)
  Q_PROPERTY(QString screenName READ screenName WRITE setScreenName NOTIFY configurationChanged)
  Q_PROPERTY(QStringList steps READ steps WRITE setSteps NOTIFY configurationChanged)
  Q_PROPERTY(QJSValue startScan READ startScan WRITE setStartScan NOTIFY configurationChanged)
  Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
  // The steps moved past, as the carousel marks them.
  Q_PROPERTY(QVariantList seenSteps READ seenSteps NOTIFY currentStepChanged)
  Q_PROPERTY(int stepPeriod READ stepPeriod CONSTANT)
  Q_PROPERTY(int transitionDuration READ transitionDuration CONSTANT)
  // The animation's length: 2,200 ms per step.
  Q_PROPERTY(int animationDuration READ animationDuration NOTIFY configurationChanged)

 public:
  static constexpr std::chrono::milliseconds kStepPeriod{1500};
  static constexpr std::chrono::milliseconds kTransition{700};
  static constexpr std::chrono::milliseconds kCloseDelay{1500};
  static constexpr std::chrono::milliseconds kAnimationPerStep{2200};

  explicit ScanningPageController(QObject* parent = nullptr);

  // Runs once; later calls do nothing. Uses the clock set with setClock, else the UI clock.
  Q_INVOKABLE void start();
  void setClock(platform::Clock* clock) { clock_ = clock; }

  QQuickItem* page() const { return page_; }
  void setPage(QQuickItem* page);
  QString screenName() const { return screenName_; }
  void setScreenName(const QString& name);
  QStringList steps() const { return steps_; }
  void setSteps(const QStringList& steps);
  QJSValue startScan() const { return startScan_; }
  void setStartScan(const QJSValue& function);
  int currentStep() const { return currentStep_; }
  QVariantList seenSteps() const { return seenSteps_; }
  int stepPeriod() const { return int(kStepPeriod.count()); }
  int transitionDuration() const { return int(kTransition.count()); }
  int animationDuration() const { return int(steps_.size() * kAnimationPerStep.count()); }

 signals:
  void configurationChanged();
  void currentStepChanged();

 private:
  platform::Clock& clock() const;
  void advance();
  void closeOwnRoute();

  QPointer<QQuickItem> page_;
  QString screenName_;
  QStringList steps_;
  QJSValue startScan_;
  platform::Clock* clock_ = nullptr;
  bool started_ = false;
  int currentStep_ = 0;
  QVariantList seenSteps_;
  platform::TimerHandle autoplay_;
  platform::TimerHandle close_;
};

}  // namespace kestrix::mobile
