#pragma once

#include <cstdint>
#include <optional>

namespace kestrix::tessaly {

// The tracking status the plugin reports, with its raw value on the channel.
enum class TrackingStatus : std::int32_t {
  authorized = 0,
  denied = 1,
  notDetermined = 2,
  restricted = 3,
  unknown = 4,
};

// The status of raw value `raw`; none outside 0 to 4.
constexpr std::optional<TrackingStatus> trackingStatusFromRaw(std::int64_t raw) {
  if (raw < 0 || raw > static_cast<std::int64_t>(TrackingStatus::unknown)) return std::nullopt;
  return static_cast<TrackingStatus>(raw);
}

}  // namespace kestrix::tessaly
