#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The application as the native side reports it. On the channel: [build, name, namespace,
// version].
struct NativeContextApp {
  std::optional<QString> build;
  std::optional<QString> name;
  std::optional<QString> namespace_;
  std::optional<QString> version;

  platform::EncodableList toList() const;
  static NativeContextApp fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextApp&, const NativeContextApp&) = default;
};

}  // namespace kestrix::analytics
