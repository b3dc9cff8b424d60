#pragma once

#include <QJSValue>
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
  // Readable also when the action settled before QML could connect to it.
  Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY settledChanged)
  Q_PROPERTY(QVariant result READ result NOTIFY settledChanged)

 public:
  static PendingAction* start(QCoro::Task<QVariant> task);
  static PendingAction* start(QCoro::Task<> task);

  bool isSettled() const { return settled_; }
  bool hasFailed() const { return failed_; }
  QVariant result() const { return result_; }
  QString failure() const { return failure_; }

  // For QML: calls `callback()` once the action has settled (at once when it has), unless
  // `owner` (the item the callback belongs to) is gone by then; the callback reads
  // `settled`, `hasFailed` and `result`.
  Q_INVOKABLE void whenSettled(QObject* owner, const QJSValue& callback);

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
