/*
 * Maps each HapticKind to its channel name and back through a single table, so both directions
 * stay in step.
 */
#include "platform/haptics/haptic_kind.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

// One entry per enumerator; a kind left out of the table would get an empty name and could never
// be parsed.
constexpr std::array<std::pair<HapticKind, const char*>, 5> kNames{{
    {HapticKind::SelectionClick, "selectionClick"},
    {HapticKind::LightImpact, "lightImpact"},
    {HapticKind::MediumImpact, "mediumImpact"},
    {HapticKind::HeavyImpact, "heavyImpact"},
    {HapticKind::Vibrate, "vibrate"},
}};

}  // namespace

QString hapticKindName(HapticKind kind) {
  for (const auto& [known, name] : kNames) {
    if (known == kind) return QString::fromLatin1(name);
  }
  // Reached only for a value not in the table.
  return {};
}

std::optional<HapticKind> parseHapticKind(const QString& name) {
  for (const auto& [kind, known] : kNames) {
    // The match is exact and case-sensitive: "SelectionClick" gives nullopt.
    if (name == QLatin1String(known)) return kind;
  }
  return std::nullopt;
}

}  // namespace kestrix::platform
