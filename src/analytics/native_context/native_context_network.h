#pragma once

#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The network as the native side reports it. On the channel: [cellular, wifi, a third flag
// the client does not use].
struct NativeContextNetwork {
  std::optional<bool> cellular;
  std::optional<bool> wifi;
  std::optional<bool> unused;

  platform::EncodableList toList() const;
  static NativeContextNetwork fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextNetwork&, const NativeContextNetwork&) = default;
};

}  // namespace kestrix::analytics
