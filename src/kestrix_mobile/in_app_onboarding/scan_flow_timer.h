#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <chrono>

#include "platform/async/timer_handle.h"

namespace kestrix::platform {
class Clock;
}

namespace kestrix::mobile {

// The scanning page's 15-second timer (InAppScanFlowPage2). It runs 11 s and asks the
// location question, runs 2.5 s after that answer and asks the e-mail question, and
// finishes 1.5 s after the e-mail answer; it stands still while a question is open, however
// long. Its timers belong to the page: once the page has left its navigator nothing more is
// asked and `finished` is not sent.
class ScanFlowTimer : public QObject {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)
  // The user answered Yes to the e-mail question.
  Q_PROPERTY(bool shouldScanEmail READ shouldScanEmail NOTIFY emailAnswered)

 public:
  static constexpr std::chrono::milliseconds kUntilLocationQuestion{11000};
  static constexpr std::chrono::milliseconds kUntilEmailQuestion{2500};
  static constexpr std::chrono::milliseconds kUntilEnd{1500};

  explicit ScanFlowTimer(QObject* parent = nullptr);

  // Runs once; later calls do nothing. Uses the clock set with setClock, else the UI clock.
  Q_INVOKABLE void start();
  // Each answer counts once, and only while its question is open.
  Q_INVOKABLE void answerLocation(bool yes);
  Q_INVOKABLE void answerEmail(bool yes);
  void setClock(platform::Clock* clock) { clock_ = clock; }

  QQuickItem* page() const { return page_; }
  void setPage(QQuickItem* page);
  bool shouldScanEmail() const { return shouldScanEmail_; }

 signals:
  void pageChanged();
  void locationQuestionDue();
  void locationAnswered(bool yes);
  void emailQuestionDue();
  void emailAnswered();
  void finished(bool shouldScanEmail);

 private:
  enum class Stage { idle, running, locationQuestion, emailQuestion, done };

  platform::Clock& clock() const;
  void runFor(std::chrono::milliseconds delay, Stage next);
  bool pageWasLeft() const;

  QPointer<QQuickItem> page_;
  platform::Clock* clock_ = nullptr;
  Stage stage_ = Stage::idle;
  bool shouldScanEmail_ = false;
  platform::TimerHandle timer_;
};

}  // namespace kestrix::mobile
