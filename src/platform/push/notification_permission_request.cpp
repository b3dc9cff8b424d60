/*
 * Converts a notification permission request to and from the channel's map. One table pairs each
 * key with the boolean member it fills, and both directions walk it, so they always use the same
 * seven keys.
 */
#include "platform/push/notification_permission_request.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

using Field = bool NotificationPermissionRequest::*;

// A member missing from this table is neither sent nor read; a new entry must also raise the
// array's size.
constexpr std::array<std::pair<const char*, Field>, 7> kFields{{
    {"alert", &NotificationPermissionRequest::alert},
    {"badge", &NotificationPermissionRequest::badge},
    {"sound", &NotificationPermissionRequest::sound},
    {"provisional", &NotificationPermissionRequest::provisional},
    {"criticalAlert", &NotificationPermissionRequest::criticalAlert},
    {"announcement", &NotificationPermissionRequest::announcement},
    {"carPlay", &NotificationPermissionRequest::carPlay},
}};

}  // namespace

EncodableValue NotificationPermissionRequest::toEncodable() const {
  EncodableMap map;
  for (const auto& [key, field] : kFields) map.insert(key, this->*field);
  return map;
}

NotificationPermissionRequest NotificationPermissionRequest::fromEncodable(const EncodableValue& value) {
  NotificationPermissionRequest request;
  const auto* map = value.getIf<EncodableMap>();
  if (!map) return request;
  for (const auto& [key, field] : kFields) {
    // For example {"alert": false, "sound": "yes"} gives alert false and leaves sound at its
    // default true.
    if (const auto* entry = map->find(key); entry && entry->holds<bool>()) request.*field = entry->get<bool>();
  }
  return request;
}

}  // namespace kestrix::platform
