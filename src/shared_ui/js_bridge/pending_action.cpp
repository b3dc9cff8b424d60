/*
 * Runs a task as a PendingAction. start creates the action and launches run, which awaits the task
 * and catches any exception. It then settles the action with the value or the exception's text,
 * after which the action deletes itself.
 */
#include "shared_ui/js_bridge/pending_action.h"

#include <QPointer>
#include <QQmlEngine>

#include "platform/async/detach.h"
#include "platform/navigation/owned_js_callback.h"

namespace kestrix::shared_ui {
namespace {

// Adapts a task without a value to the QVariant overload; it finishes with an empty QVariant.
QCoro::Task<QVariant> withoutValue(QCoro::Task<> task) {
  co_await std::move(task);
  co_return QVariant();
}

}  // namespace

PendingAction::PendingAction() {
  // Kept alive by C++ until settled, whatever the JavaScript collector thinks.
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

PendingAction* PendingAction::start(QCoro::Task<QVariant> task) {
  auto* action = new PendingAction;
  action->run(std::move(task));
  return action;
}

PendingAction* PendingAction::start(QCoro::Task<> task) { return start(withoutValue(std::move(task))); }

QCoro::Task<> PendingAction::run(QCoro::Task<QVariant> task) {
  QPointer<PendingAction> self(this);
  std::exception_ptr error;
  QVariant value;
  try {
    value = co_await std::move(task);
  } catch (...) {
    error = std::current_exception();
  }
  // The action may have been destroyed while the task ran; then there is nothing to settle.
  if (!self) co_return;
  if (error) {
    settle(true, {}, describeException(error));
  } else {
    settle(false, std::move(value), {});
  }
}

void PendingAction::whenSettled(QObject* owner, const QJSValue& callback) {
  if (!settled_) {
    // Not settled yet, so the callback is connected to settledChanged through the owner.
    platform::connectOwnedCallback(this, &PendingAction::settledChanged, owner, callback, [] { return QJSValueList{}; });
    return;
  }
  QJSValue call = callback;
  if (owner && call.isCallable()) platform::callJsCallback(call, {});
}

void PendingAction::settle(bool failed, QVariant result, QString failure) {
  settled_ = true;
  failed_ = failed;
  result_ = std::move(result);
  failure_ = std::move(failure);
  emit settledChanged();
  if (failed_) {
    emit this->failed(failure_);
  } else {
    emit finished(result_);
  }
  // Deferred, so the handlers of the signals above, and any awaiter resumed by them, can still
  // read the action.
  deleteLater();
}

}  // namespace kestrix::shared_ui
