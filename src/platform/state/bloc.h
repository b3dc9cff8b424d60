#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

#include "platform/async/detach.h"
#include "platform/state/cubit.h"

namespace kestrix::platform {

// An event-driven state holder. Each added event starts its own handling at once (events
// are handled concurrently); a handler's failure goes to onError and never escapes.
template <typename Event, typename State>
class Bloc : public Cubit<State> {
 public:
  using Cubit<State>::Cubit;

  void add(Event event) {
    this->throwIfClosed("add new events");
    run(std::move(event));
  }

 protected:
  virtual QCoro::Task<> onEvent(Event event) = 0;

 private:
  QCoro::Task<> run(Event event) {
    QPointer<QObject> alive(this);
    try {
      co_await onEvent(std::move(event));
    } catch (...) {
      if (alive) {
        this->onError(std::current_exception());
      } else {
        reportDetachedFailure(std::current_exception(), QStringLiteral("event of a closed bloc"));
      }
    }
  }
};

}  // namespace kestrix::platform
