/*
 * Sends the analytics event of a button press, building its name as "Button" + name + "Pressed".
 * QML calls `pressed` with raw JS values, which are converted here; C++ callers use `reportPress`
 * directly.
 */
#include "shared_ui/buttons/button_analytics.h"

#include "platform/analytics/active_analytics_service.h"
#include "shared_ui/buttons/json_from_js.h"

namespace kestrix::shared_ui {

QString ButtonAnalytics::eventName(const QString& analyticsName) {
  // "Save" gives "ButtonSavePressed"; "Save Draft" gives "ButtonSave DraftPressed".
  return QStringLiteral("Button") + analyticsName + QStringLiteral("Pressed");
}

void ButtonAnalytics::reportPress(const std::optional<QString>& analyticsName, nlohmann::ordered_json options) {
  if (!analyticsName) return;
  platform::trackEvent(eventName(*analyticsName), std::move(options));
}

void ButtonAnalytics::pressed(const QJSValue& analyticsName, const QJSValue& options) const {
  if (analyticsName.isUndefined() || analyticsName.isNull()) return;
  const bool noOptions = options.isUndefined() || options.isNull();
  // Without options the properties are JSON null, not an empty object; otherwise the JS value is
  // converted by `jsonFromJs`.
  reportPress(analyticsName.toString(), noOptions ? nlohmann::ordered_json() : jsonFromJs(options));
}

}  // namespace kestrix::shared_ui
