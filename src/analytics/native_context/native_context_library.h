#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The analytics library as the native side reports it. On the channel: [name, version].
struct NativeContextLibrary {
  std::optional<QString> name;
  std::optional<QString> version;

  platform::EncodableList toList() const;
  static NativeContextLibrary fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextLibrary&, const NativeContextLibrary&) = default;
};

}  // namespace kestrix::analytics
