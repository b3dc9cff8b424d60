#pragma once

#include <QtGlobal>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The screen as the native side reports it. On the channel: [height, width, density]; the
// density must be a floating-point number.
struct NativeContextScreen {
  std::optional<qint64> height;
  std::optional<qint64> width;
  std::optional<double> density;

  platform::EncodableList toList() const;
  static NativeContextScreen fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextScreen&, const NativeContextScreen&) = default;
};

}  // namespace kestrix::analytics
