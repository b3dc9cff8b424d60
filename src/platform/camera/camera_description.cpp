/*
 * Converts lens directions to and from their channel names through the one table kLensNames, so
 * both lookups stay in step.
 */
#include "platform/camera/camera_description.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

constexpr std::array<std::pair<CameraLensDirection, const char*>, 3> kLensNames = {{
    {CameraLensDirection::front, "front"},
    {CameraLensDirection::back, "back"},
    {CameraLensDirection::external, "external"},
}};

}  // namespace

QString cameraLensDirectionName(CameraLensDirection direction) {
  for (const auto& [candidate, text] : kLensNames) {
    if (candidate == direction) return QString::fromLatin1(text);
  }
  // Only an enum value outside the table reaches this point, and it gets an empty name.
  return {};
}

std::optional<CameraLensDirection> cameraLensDirectionNamed(const QString& name) {
  for (const auto& [direction, text] : kLensNames) {
    // Matching is exact and case-sensitive, so "Front" gives nullopt.
    if (name == QLatin1String(text)) return direction;
  }
  return std::nullopt;
}

}  // namespace kestrix::platform
