/*
 * Invokes a JavaScript callback and reports any error it throws as a warning in the form
 * file:line: message.
 */
#include "platform/navigation/owned_js_callback.h"

#include <QDebug>

namespace kestrix::platform {

void callJsCallback(QJSValue& callback, const QJSValueList& arguments) {
  const QJSValue answer = callback.call(arguments);
  // A normal return value is discarded; only an error object gets logged.
  if (!answer.isError()) return;
  qWarning().noquote() << QStringLiteral("%1:%2: %3")
                              .arg(answer.property(QStringLiteral("fileName")).toString(),
                                   answer.property(QStringLiteral("lineNumber")).toString(), answer.toString());
}

}  // namespace kestrix::platform
