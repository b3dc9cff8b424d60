/*
 * Builds popup event names by putting fixed words around the popup name, and sends each event with
 * an empty ordered JSON for its properties.
 */
#include "shared_ui/dialogs/popup_events.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::shared_ui {

QString PopupEvents::shownName(const QString& popupName) {
  // A popup named "Pay" gives "ShowPayPopup".
  return QStringLiteral("Show") + popupName + QStringLiteral("Popup");
}

QString PopupEvents::backClickedName(const QString& popupName) { return popupName + QStringLiteral("BackClicked"); }

void PopupEvents::track(const QString& eventName) {
  platform::trackEvent(eventName, nlohmann::ordered_json());
}

}  // namespace kestrix::shared_ui
