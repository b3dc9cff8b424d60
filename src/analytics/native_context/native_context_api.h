#pragma once

#include <qcoro/qcorotask.h>

#include "analytics/native_context/native_context.h"
#include "platform/channels/binary_messenger.h"

namespace kestrix::analytics {

// Asks the host for the native context on the typed message channel
// "dev.flutter.pigeon.NativeContextApi.getContext". Holds no state of its own; the
// messenger must outlive it and its queries.
class NativeContextApi {
 public:
  static constexpr char kChannelName[] = "dev.flutter.pigeon.NativeContextApi.getContext";

  explicit NativeContextApi(platform::BinaryMessenger& messenger) : messenger_(&messenger) {}

  // Sends [collectDeviceId] and answers the host's NativeContext. Throws PlatformException:
  // "channel-error" when nothing answered, "null-error" for a null result, the host's code
  // and message for an error reply; CodecException for a reply of the wrong form.
  QCoro::Task<NativeContext> getContext(bool collectDeviceId) const;

 private:
  platform::BinaryMessenger* messenger_;
};

}  // namespace kestrix::analytics
