/*
 * Turns what a QML callback returns into an awaitable QVariant. awaitJs inspects the value and
 * hands it to one of two waiters, or else converts it at once. callJs calls the callback first and
 * then defers to awaitJs. Every kind of failure surfaces as JsCallbackError thrown from the
 * coroutine.
 */
#include "shared_ui/js_bridge/js_callback.h"

#include <QJSEngine>
#include <QPointer>
#include <memory>

#include <qcoro/qcorosignal.h>

#include "shared_ui/js_bridge/js_callback_error.h"
#include "shared_ui/js_bridge/js_promise_settler.h"
#include "shared_ui/js_bridge/pending_action.h"

namespace kestrix::shared_ui {
namespace {

// A settled action deletes itself later, so a QPointer is used; the check after the wait catches
// the action being destroyed while the coroutine was suspended.
QCoro::Task<QVariant> awaitAction(QPointer<PendingAction> action) {
  if (!action) throw JsCallbackError(QStringLiteral("The operation went away"));
  // A settled action has already emitted settledChanged and will not emit it again, so waiting for
  // it would never end.
  if (!action->isSettled()) co_await qCoro(action.data(), &PendingAction::settledChanged);
  if (!action) throw JsCallbackError(QStringLiteral("The operation went away"));
  if (action->hasFailed()) throw JsCallbackError(action->failure());
  co_return action->result();
}

QCoro::Task<QVariant> awaitPromise(QJSValue promise, QJSEngine* engine) {
  // The settler lives until the promise has settled; the engine must outlive the wait.
  auto* settler = new JsPromiseSettler;
  QJSEngine::setObjectOwnership(settler, QJSEngine::CppOwnership);
  // The settler is released through deleteLater on every exit of the coroutine, including when it
  // throws.
  std::unique_ptr<JsPromiseSettler, void (*)(JsPromiseSettler*)> owner(
      settler, [](JsPromiseSettler* s) { s->deleteLater(); });
  const QJSValue wrapper = engine->newQObject(settler);
  const QJSValue then = promise.property(QStringLiteral("then"));
  // Calls promise.then(resolve, reject) with the settler's invokable methods as the two handlers.
  const QJSValue call = then.callWithInstance(promise, {wrapper.property(QStringLiteral("resolve")),
                                                        wrapper.property(QStringLiteral("reject"))});
  if (call.isError()) throw JsCallbackError(call.toString());
  co_await qCoro(settler, &JsPromiseSettler::settled);
  if (settler->rejected) throw JsCallbackError(settler->reason);
  co_return settler->value;
}

}  // namespace

QCoro::Task<QVariant> callJs(const QObject* context, QJSValue callback, QJSValueList arguments) {
  const QJSValue result = callback.call(arguments);
  if (result.isError()) throw JsCallbackError(result.toString());
  co_return co_await awaitJs(context, result);
}

QCoro::Task<QVariant> awaitJs(const QObject* context, QJSValue result) {
  // A PendingAction is recognised first; it has no `then`, so without this check it would only be
  // converted to a variant.
  if (auto* action = qobject_cast<PendingAction*>(result.toQObject())) {
    co_return co_await awaitAction(action);
  }
  if (result.isObject() && result.property(QStringLiteral("then")).isCallable()) {
    QJSEngine* engine = qjsEngine(context);
    if (!engine) throw JsCallbackError(QStringLiteral("A promise outside a QML engine"));
    co_return co_await awaitPromise(result, engine);
  }
  co_return result.toVariant();
}

}  // namespace kestrix::shared_ui
