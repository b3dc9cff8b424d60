#pragma once

#include <QString>

namespace kestrix::platform {

// Why a connection to a local host or its answer failed, by category (in place of the
// system's numeric error codes).
enum class ProbeFailure {
  // Nothing listens on the port: the host is reachable.
  refused,
  // No connection, or no status line, within the time allowed.
  timedOut,
  // No route to the host.
  unreachable,
  // The host closed or reset the connection before its status line was complete.
  reset,
  // The device does not let the App reach the local network.
  accessDenied,
  // The host answered something that does not start with an HTTP status line.
  badResponse,
  other,
};

// "refused", "timedOut", "unreachable", "reset", "accessDenied", "badResponse", "other".
QString probeFailureName(ProbeFailure failure);

}  // namespace kestrix::platform
