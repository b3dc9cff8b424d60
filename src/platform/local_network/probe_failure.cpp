/*
 * Maps each probe failure category to the fixed name of its enumerator.
 */
#include "platform/local_network/probe_failure.h"

namespace kestrix::platform {

QString probeFailureName(ProbeFailure failure) {
  switch (failure) {
    case ProbeFailure::refused: return QStringLiteral("refused");
    case ProbeFailure::timedOut: return QStringLiteral("timedOut");
    case ProbeFailure::unreachable: return QStringLiteral("unreachable");
    case ProbeFailure::reset: return QStringLiteral("reset");
    case ProbeFailure::accessDenied: return QStringLiteral("accessDenied");
    case ProbeFailure::badResponse: return QStringLiteral("badResponse");
    // other shares the fallback below with any value outside the enumeration, so both read
    // "other".
    case ProbeFailure::other: break;
  }
  return QStringLiteral("other");
}

}  // namespace kestrix::platform
