#include "platform/crash/crash_reporter.h"

#include <QUuid>

namespace kestrix::platform {

// 32 '0' characters, the same length as a newEventId() answer.
QString CrashReporter::emptyEventId() { return QString(32, QLatin1Char('0')); }

QString CrashReporter::newEventId() {
  // Id128 prints the UUID without braces or dashes, giving 32 hex digits.
  return QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128));
}

}  // namespace kestrix::platform
