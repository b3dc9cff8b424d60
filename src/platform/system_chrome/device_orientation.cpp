/*
 * Maps each orientation to its channel name and back through one shared table, so both directions
 * agree.
 */
#include "platform/system_chrome/device_orientation.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

// The table has one entry per enumerator; an orientation missing here would be named as an empty
// string.
constexpr std::array<std::pair<DeviceOrientation, const char*>, 4> kNames{{
    {DeviceOrientation::portraitUp, "portraitUp"},
    {DeviceOrientation::portraitDown, "portraitDown"},
    {DeviceOrientation::landscapeLeft, "landscapeLeft"},
    {DeviceOrientation::landscapeRight, "landscapeRight"},
}};

}  // namespace

QString deviceOrientationName(DeviceOrientation orientation) {
  for (const auto& [value, name] : kNames) {
    if (value == orientation) return QString::fromLatin1(name);
  }
  return {};
}

std::optional<DeviceOrientation> parseDeviceOrientation(const QString& name) {
  for (const auto& [value, text] : kNames) {
    // Matching is exact and case-sensitive, so "PortraitUp" gives std::nullopt.
    if (name == QLatin1String(text)) return value;
  }
  return std::nullopt;
}

bool isPortrait(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::portraitUp || orientation == DeviceOrientation::portraitDown;
}

}  // namespace kestrix::platform
