#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// The feedbacks the phone's vibration motor gives: the tick of a changed selection, taps of
// three strengths and a plain vibration.
enum class HapticKind { SelectionClick, LightImpact, MediumImpact, HeavyImpact, Vibrate };

// "selectionClick", "lightImpact", "mediumImpact", "heavyImpact" or "vibrate".
QString hapticKindName(HapticKind kind);
// The kind of one of those names; nullopt for any other text.
std::optional<HapticKind> parseHapticKind(const QString& name);

}  // namespace kestrix::platform
