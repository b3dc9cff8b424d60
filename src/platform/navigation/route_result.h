#pragma once

#include <QObject>
#include <QVariant>

#include <qcoro/qcorotask.h>
#include <memory>

namespace kestrix::platform {

// The outcome of one pushed route, shared with whoever awaits it. It outlives the route, so
// an awaiter resumes safely even when the route or its navigator is gone by then.
class RouteResult : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool isCompleted() const { return completed_; }
  const QVariant& value() const { return value_; }

  // Records the value; only the first call counts.
  void complete(const QVariant& value);

  // The value once the route has left the history (empty when it left without one).
  static QCoro::Task<QVariant> await(std::shared_ptr<RouteResult> result);

 signals:
  void completed();

 private:
  bool completed_ = false;
  QVariant value_;
};

}  // namespace kestrix::platform
