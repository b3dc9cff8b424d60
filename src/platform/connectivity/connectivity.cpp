/*
 * Base connectivity service holding the last list learnt; subclasses feed it only through
 * update(), which skips unchanged lists.
 */
#include "platform/connectivity/connectivity.h"

#include <QMetaObject>

namespace kestrix::platform {

Connectivity::Connectivity(QList<ConnectionKind> initial, QObject* parent)
    : QObject(parent), current_(std::move(initial)) {}

QCoro::Task<QList<ConnectionKind>> Connectivity::checkConnectivity() { co_return current(); }

void Connectivity::update(const QList<ConnectionKind>& kinds) {
  if (kinds == current_) return;
  current_ = kinds;
  // Queued, so listeners run from the event loop; the lambda keeps its own copy of `kinds`, since
  // current_ may change again before it runs.
  QMetaObject::invokeMethod(
      this, [this, kinds] { emit changed(kinds); }, Qt::QueuedConnection);
}

}  // namespace kestrix::platform
