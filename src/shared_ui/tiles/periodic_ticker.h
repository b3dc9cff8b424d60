#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <chrono>

namespace kestrix::shared_ui {

// The clock of PeriodicWidget: counts a tick every `interval` (60 s) on the UI clock from
// its creation (or start()) on, for as long as it lives, and keeps the clock's time of the
// last tick (of the start before the first); the widget's content binds to them.
class PeriodicTicker : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(int ticks READ ticks NOTIFY ticked)
  Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)

 public:
  static constexpr std::chrono::milliseconds kInterval{60'000};

  using QObject::QObject;

  // Runs once; QML objects start when complete.
  void start();
  int ticks() const { return ticks_; }
  QDateTime now() const { return now_; }

  void classBegin() override {}
  void componentComplete() override { start(); }

 signals:
  void ticked();
  void nowChanged();

 private:
  bool started_ = false;
  int ticks_ = 0;
  QDateTime now_;
};

}  // namespace kestrix::shared_ui
