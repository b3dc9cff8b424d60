#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"
#include "tessaly/tracking_status.h"

namespace kestrix::tessaly {

// The reply record of the tracking-authorisation channel.
struct NativeIdfaData {
  // True only when tracking is authorised.
  std::optional<bool> adTrackingEnabled;
  // The identifier sent, upper-case UUID text (8-4-4-4-12 hexadecimal digits).
  std::optional<QString> advertisingId;
  std::optional<TrackingStatus> trackingStatus;

  // [adTrackingEnabled, advertisingId, trackingStatus raw value], null for absent fields.
  platform::EncodableList toList() const;
  // Reads the list form; an element of another type, a status outside 0 to 4 or a missing
  // element reads as absent.
  static NativeIdfaData fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeIdfaData&, const NativeIdfaData&) = default;
};

}  // namespace kestrix::tessaly
