#pragma once

namespace kestrix::tessaly {

// The system's tracking-authorisation status, with the system's raw values. A service may
// report a value outside these four; the plugin reads such a value as unknown.
enum class TrackingAuthorizationStatus : int {
  notDetermined = 0,
  restricted = 1,
  denied = 2,
  authorized = 3,
};

}  // namespace kestrix::tessaly
