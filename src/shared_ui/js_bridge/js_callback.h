#pragma once

#include <QJSValue>
#include <QJSValueList>
#include <QObject>
#include <QVariant>

#include <qcoro/qcorotask.h>

namespace kestrix::shared_ui {

// Calls a callback handed over from QML and waits for its outcome: a plain value answers
// at once, a promise (any object with a callable `then`) when it settles, a PendingAction
// when it settles. Throws JsCallbackError when the call throws, the promise is rejected or
// the action fails. `callback` must be callable; `context` is a QML object of the engine the
// callback belongs to (waiting for a promise needs it).
QCoro::Task<QVariant> callJs(const QObject* context, QJSValue callback, QJSValueList arguments);

// Waits for a value handed over from QML in the same way: a promise or a PendingAction
// when it settles, anything else at once.
QCoro::Task<QVariant> awaitJs(const QObject* context, QJSValue value);

}  // namespace kestrix::shared_ui
