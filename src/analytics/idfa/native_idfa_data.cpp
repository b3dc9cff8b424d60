/*
 * Converts the native tracking record to and from its three-element list, with a null element for
 * each absent field. Reading checks each element's type and reports any mismatch as a
 * CodecException.
 */
#include "analytics/idfa/native_idfa_data.h"

#include "platform/channels/codec_exception.h"

namespace kestrix::analytics {
namespace {

using platform::CodecException;
using platform::EncodableList;
using platform::EncodableValue;

// The message gives the element's index, its actual type name and the expected kind, as in
// "NativeIdfaData element 1 is <type>, expected a text".
[[noreturn]] void failElement(int index, const char* expected, const EncodableValue& value) {
  throw CodecException(QStringLiteral("NativeIdfaData element %1 is %2, expected %3")
                           .arg(index)
                           .arg(QLatin1String(value.typeName()), QLatin1String(expected)));
}

}  // namespace

EncodableList NativeIdfaData::toList() const {
  EncodableList list;
  list.reserve(3);
  list.push_back(adTrackingEnabled ? EncodableValue(*adTrackingEnabled) : EncodableValue());
  list.push_back(advertisingId ? EncodableValue(*advertisingId) : EncodableValue());
  // The status travels as its enum index in a 32-bit integer, the form that
  // trackingStatusFromIndex reads back.
  list.push_back(trackingStatus ? EncodableValue(static_cast<std::int32_t>(*trackingStatus))
                                : EncodableValue());
  return list;
}

NativeIdfaData NativeIdfaData::fromList(const EncodableList& list) {
  if (list.size() != 3) {
    throw CodecException(
        QStringLiteral("NativeIdfaData needs 3 elements, got %1").arg(list.size()));
  }
  NativeIdfaData data;
  // A null element leaves its field empty; only non-null elements are type-checked.
  if (!list[0].isNull()) {
    const auto* enabled = list[0].getIf<bool>();
    if (!enabled) failElement(0, "a boolean", list[0]);
    data.adTrackingEnabled = *enabled;
  }
  if (!list[1].isNull()) {
    const auto* id = list[1].getIf<QString>();
    if (!id) failElement(1, "a text", list[1]);
    data.advertisingId = *id;
  }
  if (!list[2].isNull()) {
    const auto index = list[2].toInt64();
    // An element that toInt64 cannot read as a whole number is reported as not an integer.
    if (!index) failElement(2, "an integer", list[2]);
    // An index outside 0 to 4, such as 7, gives no status and is rejected just below.
    data.trackingStatus = trackingStatusFromIndex(*index);
    if (!data.trackingStatus) {
      throw CodecException(
          QStringLiteral("NativeIdfaData tracking status %1 is not 0 to 4").arg(*index));
    }
  }
  return data;
}

}  // namespace kestrix::analytics
