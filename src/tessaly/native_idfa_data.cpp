/*
 * Converts the record to and from the channel's positional list. An absent field is a null element
 * both ways.
 */
#include "tessaly/native_idfa_data.h"

namespace kestrix::tessaly {

using platform::EncodableList;
using platform::EncodableValue;

EncodableList NativeIdfaData::toList() const {
  EncodableList list;
  list.reserve(3);
  list.push_back(adTrackingEnabled ? EncodableValue(*adTrackingEnabled) : EncodableValue());
  list.push_back(advertisingId ? EncodableValue(*advertisingId) : EncodableValue());
  list.push_back(trackingStatus ? EncodableValue(static_cast<std::int32_t>(*trackingStatus))
                                : EncodableValue());
  return list;
}

NativeIdfaData NativeIdfaData::fromList(const EncodableList& list) {
  NativeIdfaData data;
  // Each index is checked before it is read. A shorter list leaves later fields absent: [true]
  // gives adTrackingEnabled true and nothing else.
  if (list.size() > 0) {
    if (const bool* enabled = list[0].getIf<bool>()) data.adTrackingEnabled = *enabled;
  }
  if (list.size() > 1) {
    if (const QString* id = list[1].getIf<QString>()) data.advertisingId = *id;
  }
  if (list.size() > 2) {
    // Any integer element goes to trackingStatusFromRaw; a non-integer element leaves the status
    // absent.
    if (const auto raw = list[2].toInt64()) data.trackingStatus = trackingStatusFromRaw(*raw);
  }
  return data;
}

}  // namespace kestrix::tessaly
