#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

namespace kestrix::shared_ui {

// An asynchronous operation of C++ handed to QML: a view-model's Q_INVOKABLE starts its
// task with PendingAction::start and returns the action, which a kit widget's callback
// returns in turn (`emailCallback: function(email) { return cubit.addEmail(email) }`).
// It settles once: `finished` with the task's value, or `failed` with the failure's text;
// it deletes itself afterwards.
class PendingAction : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool settled READ isSettled NOTIFY settledChanged)
  // The task's value once it finished (an action may settle before QML connects to it).
  Q_PROPERTY(QVariant result READ result NOTIFY settledChanged)

 public:
  static PendingAction* start(QCoro::Task<QVariant> task);
  static PendingAction* start(QCoro::Task<> task);

  bool isSettled() const { return settled_; }
  bool hasFailed() const { return failed_; }
  QVariant result() const { return result_; }
  QString failure() const { return failure_; }

 signals:
  void finished(const QVariant& result);
  void failed(const QString& message);
  void settledChanged();

 private:
  PendingAction();
  QCoro::Task<> run(QCoro::Task<QVariant> task);
  void settle(bool failed, QVariant result, QString failure);

  bool settled_ = false;
  bool failed_ = false;
  QVariant result_;
  QString failure_;
};

}  // namespace kestrix::shared_ui
