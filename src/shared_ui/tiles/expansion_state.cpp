/*
 * Holds the open state and body height of an expandable tile; toggle() is the only path that
 * changes them, and it reports each change to analytics.
 */
#include "shared_ui/tiles/expansion_state.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::shared_ui {

void ExpansionState::toggle() {
  // Reads the old state before flipping it; a new expandedHeight_ reaches the body height only at
  // the next toggle to open.
  bodyHeight_ = expanded_ ? 0.0 : expandedHeight_;
  expanded_ = !expanded_;
  emit changed();
  platform::trackEvent(analyticsName_ + (expanded_ ? QStringLiteral("Expanded") : QStringLiteral("Collapsed")),
                       nlohmann::ordered_json::object());
}

void ExpansionState::setAnalyticsName(const QString& name) {
  if (name == analyticsName_) return;
  analyticsName_ = name;
  emit analyticsNameChanged();
}

void ExpansionState::setExpandedHeight(double height) {
  if (height == expandedHeight_) return;
  expandedHeight_ = height;
  emit expandedHeightChanged();
}

}  // namespace kestrix::shared_ui
