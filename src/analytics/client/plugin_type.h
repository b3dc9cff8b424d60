#pragma once

#include <QString>
#include <array>

namespace kestrix::analytics {

// The stages of a timeline, run in this order.
enum class PluginType { before = 0, enrichment = 1, destination = 2, after = 3 };

inline constexpr std::array<PluginType, 4> kPluginTypes{PluginType::before, PluginType::enrichment,
                                                        PluginType::destination, PluginType::after};

// "before", "enrichment", "destination" or "after".
QString pluginTypeName(PluginType type);

}  // namespace kestrix::analytics
