/*
 * Sends one event named by plain concatenation, e.g. "Intro" and "Shown" give "IntroShown", with a
 * null JSON value as properties.
 */
#include "shared_ui/tutorial/tutorial_events.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::shared_ui {

void TutorialEvents::report(const QString& analyticsName, const QString& what) const {
  platform::trackEvent(eventName(analyticsName, what), nlohmann::ordered_json());
}

}  // namespace kestrix::shared_ui
