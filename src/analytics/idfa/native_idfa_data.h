#pragma once

#include <QString>
#include <optional>

#include "analytics/idfa/tracking_status.h"
#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The record the native side answers on the advertising-identifier channel.
struct NativeIdfaData {
  std::optional<bool> adTrackingEnabled;
  // The advertising identifier when tracking is authorised, otherwise the vendor identifier.
  std::optional<QString> advertisingId;
  std::optional<TrackingStatus> trackingStatus;

  // [adTrackingEnabled, advertisingId, trackingStatus index]; null for an absent field.
  platform::EncodableList toList() const;
  // Reads the list form. Throws platform::CodecException for a list that is not of three
  // elements, an element of the wrong type or a status index outside 0 to 4.
  static NativeIdfaData fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeIdfaData&, const NativeIdfaData&) = default;
};

}  // namespace kestrix::analytics
