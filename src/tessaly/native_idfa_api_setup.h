#pragma once

#include <exception>
#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_value.h"
#include "tessaly/native_idfa_api.h"

namespace kestrix::tessaly {

// Installs the handler of the tracking-authorisation channel. Each message (its content is
// ignored) makes one call of the api and gets one reply: [NativeIdfaData] on success, the
// three-element list of wrapError on failure. A result produced on another thread is handed
// to the thread that delivered the message before it is sent.
class NativeIdfaApiSetup {
 public:
  static constexpr auto channelName =
      "dev.flutter.pigeon.NativeIdfaApi.getTrackingAuthorizationStatus";

  // With an api, installs the handler, which keeps the api alive while the channel holds it;
  // with none, removes any handler from the channel.
  static void setUp(platform::BinaryMessenger& binaryMessenger, std::shared_ptr<NativeIdfaApi> api);

  // [code, message or null, details] for a platform::PlatformException; for any other
  // failure [its description, its type's name, "Stacktrace: " and the current call stack].
  static platform::EncodableList wrapError(std::exception_ptr error);
};

}  // namespace kestrix::tessaly
