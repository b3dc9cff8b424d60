/*
 * Records a promise's outcome, the value converted to QVariant or the reason as text, then emits
 * settled for the awaiting coroutine.
 */
#include "shared_ui/js_bridge/js_promise_settler.h"

namespace kestrix::shared_ui {

void JsPromiseSettler::resolve(const QJSValue& result) {
  value = result.toVariant();
  emit settled();
}

void JsPromiseSettler::reject(const QJSValue& why) {
  rejected = true;
  reason = why.toString();
  emit settled();
}

}  // namespace kestrix::shared_ui
