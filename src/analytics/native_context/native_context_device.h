#pragma once

#include <QString>
#include <optional>

#include "platform/channels/encodable_value.h"

namespace kestrix::analytics {

// The device as the native side reports it. On the channel: [id, manufacturer, model, name,
// type, adTrackingEnabled, advertisingId, trackingStatus, token].
struct NativeContextDevice {
  std::optional<QString> id;
  std::optional<QString> manufacturer;
  std::optional<QString> model;
  std::optional<QString> name;
  std::optional<QString> type;
  std::optional<bool> adTrackingEnabled;
  std::optional<QString> advertisingId;
  std::optional<QString> trackingStatus;
  std::optional<QString> token;

  // This device with `token` in place of its own; an absent `token` keeps the current one.
  NativeContextDevice copyWith(const std::optional<QString>& token) const;

  platform::EncodableList toList() const;
  static NativeContextDevice fromList(const platform::EncodableList& list);

  friend bool operator==(const NativeContextDevice&, const NativeContextDevice&) = default;
};

}  // namespace kestrix::analytics
