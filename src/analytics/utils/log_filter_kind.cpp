/*
 * Gives the label of a log kind.
 */
#include "analytics/utils/log_filter_kind.h"

namespace kestrix::analytics {

QString logFilterKindText(LogFilterKind kind) {
  switch (kind) {
    case LogFilterKind::error:
      return QStringLiteral("ERROR");
    case LogFilterKind::warning:
      return QStringLiteral("Warning");
    case LogFilterKind::debug:
      // Debug falls through to the final return, which also covers any value outside the
      // enumerators.
      break;
  }
  return QStringLiteral("Debug");
}

}  // namespace kestrix::analytics
