#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The operating system as the native side reports it. On the channel: [name, version].
struct NativeContextOS {
  std::optional<QString> name;
  std::optional<QString> version;

  platform::EncodableList toList() const;
  static NativeContextOS fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextOS&, const NativeContextOS&) = default;
};

}  // namespace kestrix::analytics
