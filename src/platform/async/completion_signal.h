#pragma once

#include <QObject>

namespace kestrix::platform {

// A one-shot "finished" notification that any number of coroutines can await.
class CompletionSignal : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  bool isCompleted() const { return completed_; }
  void complete();

 signals:
  void completed();

 private:
  bool completed_ = false;
};

}  // namespace kestrix::platform
