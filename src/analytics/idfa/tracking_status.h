#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kestrix::analytics {

// The device's tracking authorisation as the advertising-identifier channel reports it,
// with its index on the channel.
enum class TrackingStatus : std::int32_t {
  authorized = 0,
  denied = 1,
  notDetermined = 2,
  restricted = 3,
  unknown = 4,
};

// The status of channel index `index`; none outside 0 to 4.
std::optional<TrackingStatus> trackingStatusFromIndex(std::int64_t index);

// "TrackingStatus." followed by the member name, e.g. "TrackingStatus.authorized".
QString trackingStatusText(TrackingStatus status);

}  // namespace kestrix::analytics
