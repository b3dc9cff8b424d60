/*
 * Converts the settings state to and from its JSON snapshot, and builds changed copies in which
 * absent arguments keep their current values.
 */
#include "kestrix_mobile/app_settings/settings_state.h"

namespace kestrix::mobile {
namespace {

// An absent value is written as JSON null, so every key is present in the snapshot.
QJsonValue textOrNull(const std::optional<QString>& value) { return value ? QJsonValue(*value) : QJsonValue(); }

std::optional<QString> optionalText(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QLatin1String(key));
  // A missing key, a null or a value of any other JSON type gives nullopt.
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

}  // namespace

SettingsState SettingsState::copyWith(std::optional<QString> chatParameter, std::optional<bool> inAppPageShown,
                                      std::optional<QString> code) const {
  // The next state starts as a copy of this one, and only the arguments that were given overwrite
  // fields. For example, copyWith(nullopt, true, nullopt) changes only ctaInAppPageShown.
  SettingsState next = *this;
  if (chatParameter) next.ctaChatParameter = std::move(chatParameter);
  if (inAppPageShown) next.ctaInAppPageShown = *inAppPageShown;
  if (code) next.localeCode = std::move(code);
  return next;
}

QJsonObject SettingsState::toJson() const {
  return {{"lastSentEmailToDesktopDate", textOrNull(lastSentEmailToDesktopDate)},
          {"ctaChatParameter", textOrNull(ctaChatParameter)},
          {"ctaInAppPageShown", ctaInAppPageShown},
          {"localeCode", textOrNull(localeCode)}};
}

SettingsState SettingsState::fromJson(const QJsonObject& json) {
  SettingsState state;
  state.lastSentEmailToDesktopDate = optionalText(json, "lastSentEmailToDesktopDate");
  state.ctaChatParameter = optionalText(json, "ctaChatParameter");
  // toBool(false) also gives false for a number or a string, not only for a missing or null value.
  state.ctaInAppPageShown = json.value(QStringLiteral("ctaInAppPageShown")).toBool(false);
  state.localeCode = optionalText(json, "localeCode");
  return state;
}

}  // namespace kestrix::mobile
