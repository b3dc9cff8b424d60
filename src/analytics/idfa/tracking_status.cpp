/*
 * Maps tracking statuses from their wire index, and to the text stored in the device context.
 */
#include "analytics/idfa/tracking_status.h"

namespace kestrix::analytics {

std::optional<TrackingStatus> trackingStatusFromIndex(std::int64_t index) {
  // Valid indices run from 0 to unknown's index, so a negative index or any larger one gives no
  // status.
  if (index < 0 || index > static_cast<std::int64_t>(TrackingStatus::unknown)) return std::nullopt;
  return static_cast<TrackingStatus>(index);
}

QString trackingStatusText(TrackingStatus status) {
  switch (status) {
    case TrackingStatus::authorized:
      return QStringLiteral("TrackingStatus.authorized");
    case TrackingStatus::denied:
      return QStringLiteral("TrackingStatus.denied");
    case TrackingStatus::notDetermined:
      return QStringLiteral("TrackingStatus.notDetermined");
    case TrackingStatus::restricted:
      return QStringLiteral("TrackingStatus.restricted");
    case TrackingStatus::unknown:
      return QStringLiteral("TrackingStatus.unknown");
  }
  // Every enumerator returns above, so only a value outside the enum can reach this point.
  Q_UNREACHABLE();
}

}  // namespace kestrix::analytics
