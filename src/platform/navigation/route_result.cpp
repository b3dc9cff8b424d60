/*
 * Completes a shared result once and lets a coroutine wait for it.
 */
#include "platform/navigation/route_result.h"

#include <qcoro/qcorosignal.h>

namespace kestrix::platform {

void RouteResult::complete(const QVariant& value) {
  if (completed_) return;
  completed_ = true;
  value_ = value;
  emit completed();
}

QCoro::Task<QVariant> RouteResult::await(std::shared_ptr<RouteResult> result) {
  // The check matters: a result already completed emits no further signal, so waiting on it would
  // never resume.
  if (!result->isCompleted()) co_await qCoro(result.get(), &RouteResult::completed);
  co_return result->value();
}

}  // namespace kestrix::platform
