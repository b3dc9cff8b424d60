#pragma once

#include <functional>

#include "analytics/native_context/native_context.h"
#include "platform/channels/binary_messenger.h"

namespace kestrix::analytics {

// The host's side of the native context channel: answers each query of the App with the
// context the provider gives ([NativeContext], type byte 128), or with an error reply
// ([code, message, details]) when the provider throws. Used by the Linux host and by tests.
class NativeContextHostApi {
 public:
  // Gives the context for one query; throw PlatformException to answer with an error.
  using Provider = std::function<NativeContext(bool collectDeviceId)>;

  // Installs the handler on the host's messenger; an empty provider removes it.
  static void setUp(platform::BinaryMessenger& hostMessenger, Provider provider);
};

}  // namespace kestrix::analytics
