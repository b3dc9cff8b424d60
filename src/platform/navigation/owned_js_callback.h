#pragma once

#include <QJSValue>
#include <QJSValueList>
#include <QObject>

namespace kestrix::platform {

// A JavaScript callback that a QML item hands to an object outliving it (a route, a pending
// action): connected with the item as the connection's context, so it is never called once
// the item is gone (QML's own `signal.connect(item, handler)` keeps calling the handler of a
// destroyed item). An error the callback throws is logged as the QML engine logs one. The
// owner must be kept by its parent or by C++ (a page, an item): an object that only a
// JavaScript value holds (`property var x: QtObject {}`) may be collected, which ends the
// connection early.
template <typename Signal, typename Arguments>
void connectOwnedCallback(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
                          QObject* owner, QJSValue callback, Arguments arguments);

// Calls `callback` with `arguments` and logs the error it throws, if any.
void callJsCallback(QJSValue& callback, const QJSValueList& arguments);

template <typename Signal, typename Arguments>
void connectOwnedCallback(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
                          QObject* owner, QJSValue callback, Arguments arguments) {
  if (!owner || !callback.isCallable()) return;
  QObject::connect(sender, signal, owner, [callback, arguments](const auto&... values) mutable {
    callJsCallback(callback, arguments(values...));
  });
}

}  // namespace kestrix::platform
