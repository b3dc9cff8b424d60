#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::mobile {

// The app's own user-level settings: the interface language, the two flags of the support
// call-to-action and one carried date. Its snapshot holds the keys "lastSentEmailToDesktopDate",
// "ctaChatParameter", "ctaInAppPageShown" and "localeCode" (null for an absent value).
struct SettingsState {
  // Carried through the snapshot; nothing in the app sets it.
  std::optional<QString> lastSentEmailToDesktopDate;
  // Chosen by the support call-to-action page.
  std::optional<QString> ctaChatParameter;
  bool ctaInAppPageShown = false;
  // Two-letter code of the interface language.
  std::optional<QString> localeCode;

  bool operator==(const SettingsState&) const = default;

  // An absent argument keeps the current value: a field can change but never be cleared.
  SettingsState copyWith(std::optional<QString> ctaChatParameter, std::optional<bool> ctaInAppPageShown,
                         std::optional<QString> localeCode) const;

  QJsonObject toJson() const;
  // A value of the wrong kind counts as absent; a missing or null "ctaInAppPageShown" as false.
  static SettingsState fromJson(const QJsonObject& json);
};

}  // namespace kestrix::mobile
