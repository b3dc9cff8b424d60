/*
 * Creates the brace-less session UUID once, in a function-local static, and returns it on every
 * call.
 */
#include "platform/analytics/session_id.h"

#include <QUuid>

namespace kestrix::platform {

QString sessionId() {
  static const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  return id;
}

}  // namespace kestrix::platform
