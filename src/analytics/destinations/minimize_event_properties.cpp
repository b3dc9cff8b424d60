/*
 * Strips event properties down before they reach the product-analytics service, keeping two
 * allowed keys and overwriting a fixed set of device keys with empty strings.
 */
#include "analytics/destinations/minimize_event_properties.h"

#include <array>

namespace kestrix::analytics {
namespace {

constexpr std::array<const char*, 2> kKeptProperties{"email", "deviceData"};
constexpr std::array<const char*, 17> kBlankedDeviceKeys{
    "$model",          "$manufacturer",     "$brand",        "$os_version",   "$ios_version",
    "$ios_device_model", "$watch_model",    "$screen_dpi",   "$screen_height", "$screen_width",
    "$carrier",        "$radio",            "$wifi",         "$bluetooth_enabled",
    "$bluetooth_version", "$has_nfc",       "$has_telephone"};

}  // namespace

Json minimizeEventProperties(const QString& eventName, const Json& properties) {
  if (eventName == QLatin1String("SessionStarted") || eventName == QLatin1String("UserNotIdentified")) {
    return properties;
  }
  Json minimized = Json::object();
  // Kept keys are copied only when present, so absent ones are not added as null.
  for (const char* key : kKeptProperties) {
    // A non-object input keeps nothing, so the result is only the 17 empty device keys.
    if (properties.is_object() && properties.contains(key)) minimized[key] = properties[key];
  }
  for (const char* key : kBlankedDeviceKeys) minimized[key] = "";
  return minimized;
}

}  // namespace kestrix::analytics
