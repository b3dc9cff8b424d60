#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <optional>

#include "platform/async/timer_handle.h"
#include "shared_ui/scan_page/feature_scan_timeline.h"

namespace kestrix::platform {
class Clock;
class Navigator;
class Route;
}  // namespace kestrix::platform

namespace kestrix::shared_ui {

// The timing of FeatureScanPage. start() tracks the page name followed by "Shown", then
// the ring fills over `totalTime` (refreshed about every frame on the UI clock), the step
// texts advance by FeatureScanTimeline, and at the end the page's own route is popped
// with true. A page left earlier (back button) takes the controller with it, and with it
// every timer: nothing more happens.
class FeatureScanController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString pageName READ pageName WRITE setPageName NOTIFY configurationChanged)
  Q_PROPERTY(QStringList steps READ steps WRITE setSteps NOTIFY configurationChanged)
  // The steps as the carousel shows them: one blank step for an empty list.
  Q_PROPERTY(QStringList shownSteps READ shownSteps NOTIFY configurationChanged)
  Q_PROPERTY(int totalTime READ totalTime WRITE setTotalTime NOTIFY configurationChanged)
  Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY configurationChanged)
  Q_PROPERTY(int oneStepTime READ oneStepTime NOTIFY configurationChanged)
  Q_PROPERTY(int transitionDuration READ transitionDuration NOTIFY configurationChanged)
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
  Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
  Q_PROPERTY(bool finished READ isFinished NOTIFY finishedChanged)

 public:
  // About one display frame: how often the ring's fill is refreshed.
  static constexpr std::chrono::milliseconds kFrame{16};

  explicit FeatureScanController(QObject* parent = nullptr);

  // Runs once; later calls do nothing. Uses the clock set with setClock, else the UI clock.
  Q_INVOKABLE void start();

  void setClock(platform::Clock* clock) { clock_ = clock; }

  QString pageName() const { return pageName_; }
  void setPageName(const QString& name);
  QStringList steps() const { return steps_; }
  void setSteps(const QStringList& steps);
  QStringList shownSteps() const;
  int totalTime() const { return totalTime_; }
  void setTotalTime(int milliseconds);
  QQuickItem* page() const { return page_; }
  void setPage(QQuickItem* page);

  FeatureScanTimeline timeline() const;
  int oneStepTime() const { return static_cast<int>(timeline().oneStepTime().count()); }
  int transitionDuration() const { return static_cast<int>(timeline().transitionDuration().count()); }
  double progress() const { return progress_; }
  int currentStep() const { return currentStep_; }
  bool isFinished() const { return finished_; }

 signals:
  void configurationChanged();
  void progressChanged();
  void currentStepChanged();
  void finishedChanged();

 private:
  platform::Clock& clock() const;
  std::chrono::milliseconds elapsed() const;
  void tick();
  void scheduleNextStep();
  void finish();
  void popOwnRoute();
  platform::Route* ownRoute() const;

  platform::Clock* clock_ = nullptr;
  QString pageName_;
  QStringList steps_;
  int totalTime_ = 0;
  QPointer<QQuickItem> page_;
  std::optional<QDateTime> startedAt_;
  double progress_ = 0.0;
  int currentStep_ = 0;
  bool finished_ = false;
};

}  // namespace kestrix::shared_ui
