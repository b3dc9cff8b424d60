#pragma once

#include <qcoro/qcorotask.h>

#include "analytics/idfa/native_idfa_data.h"
#include "platform/channels/binary_messenger.h"

namespace kestrix::analytics {

// Asks the native side for the device's tracking authorisation on the typed message channel
// "dev.flutter.pigeon.NativeIdfaApi.getTrackingAuthorizationStatus". Holds no state of its
// own; the messenger must outlive it and its queries.
class NativeIdfaApi {
 public:
  static constexpr char kChannelName[] =
      "dev.flutter.pigeon.NativeIdfaApi.getTrackingAuthorizationStatus";

  explicit NativeIdfaApi(platform::BinaryMessenger& messenger) : messenger_(&messenger) {}

  // Sends the empty request and answers the native side's record. Throws
  // platform::PlatformException: "channel-error" when nothing answered, the native side's
  // code, message and details for an error reply, "null-error" for a null record;
  // platform::CodecException for a reply of the wrong form (a status index outside 0 to 4
  // among them).
  QCoro::Task<NativeIdfaData> getTrackingAuthorizationStatus() const;

 private:
  platform::BinaryMessenger* messenger_;
};

}  // namespace kestrix::analytics
