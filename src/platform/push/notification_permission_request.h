#pragma once

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// What a request for the notification permission asks for.
struct NotificationPermissionRequest {
  bool alert = true;
  bool badge = true;
  bool sound = true;
  bool provisional = false;
  bool criticalAlert = false;
  bool announcement = false;
  bool carPlay = false;

  // The map of the channel: the field names as keys, booleans as values.
  EncodableValue toEncodable() const;
  // Absent or non-boolean entries keep their defaults.
  static NotificationPermissionRequest fromEncodable(const EncodableValue& value);

  friend bool operator==(const NotificationPermissionRequest&, const NotificationPermissionRequest&) = default;
};

}  // namespace kestrix::platform
