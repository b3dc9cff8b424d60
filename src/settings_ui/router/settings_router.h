#pragma once

#include <QString>
#include <QStringList>

namespace kestrix::settings_ui {

// The module's routes. The App registers them as the children of its initial route, the
// first one initial; the container's nested navigator shows them. None takes arguments.
struct SettingsRouter {
  static inline const QString settingsRoute = QStringLiteral("SettingsRoute");
  static inline const QString accountSettingsRoute = QStringLiteral("AccountSettingsRoute");
  static inline const QString legalInfoRoute = QStringLiteral("LegalInfoRoute");
  static inline const QString deleteAccountRoute = QStringLiteral("DeleteAccountRoute");
  // Opened by nothing in the App: reachable by its name only (the host's `route` command).
  static inline const QString ratingRoute = QStringLiteral("RatingRoute");
  // The registry name of the container's nested navigator, by which the routes are reached
  // from outside the module.
  static inline const QString navigatorName = QStringLiteral("SettingsRouter");

  static QStringList routeNames() {
    return {settingsRoute, accountSettingsRoute, legalInfoRoute, deleteAccountRoute, ratingRoute};
  }
};

}  // namespace kestrix::settings_ui
