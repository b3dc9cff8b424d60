/*
 * Sends the client's own log lines to Qt's categorized logging under one category, with the
 * severity chosen by each line's kind; release builds drop every line.
 */
#include "analytics/utils/system_logger.h"

#include <QLoggingCategory>

namespace kestrix::analytics {

#ifndef NDEBUG
namespace {

Q_LOGGING_CATEGORY(lcEventline, "kestrix.analytics")

}  // namespace
#endif

void SystemLogger::parseLog(const LogMessage& log) {
#ifndef NDEBUG
  const QString line = QStringLiteral("Eventline: ") + log.message;
  // Debug, and any value outside the three kinds, leaves the switch and reaches the debug print
  // below it.
  switch (log.kind) {
    case LogFilterKind::error:
      qCCritical(lcEventline).noquote() << line;
      return;
    case LogFilterKind::warning:
      qCWarning(lcEventline).noquote() << line;
      return;
    case LogFilterKind::debug:
      break;
  }
  qCDebug(lcEventline).noquote() << line;
#else
  Q_UNUSED(log);
#endif
}

}  // namespace kestrix::analytics
