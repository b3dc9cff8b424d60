/*
 * Answers the sign-in screens' questions from QML. The legal URLs and the review address come from
 * login_settings, resendClock formats the seconds left, and track forwards a screen event to
 * analytics.
 */
#include "kestrix_mobile/login_flow/views/login_flow_rules.h"

#include "kestrix_mobile/login_flow/login_settings.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

QUrl LoginFlowRules::termsOfUseUrl() const { return login_settings::termsOfUseUrl(); }

QUrl LoginFlowRules::privacyPolicyUrl() const { return login_settings::privacyPolicyUrl(); }

bool LoginFlowRules::isReviewAddress(const QString& email) const { return email == login_settings::reviewEmail(); }

QStringList LoginFlowRules::resendClock(int secondsLeft) {
  const int elapsed = 300 - secondsLeft;
  const int minutes = 4 - elapsed / 60;
  // Worked example: 300 gives elapsed 0, which reads 04:59. 61 gives elapsed 239, so minutes are
  // 4-3=1 and seconds 59-59=0, which reads 01:00.
  const int seconds = 59 - ((elapsed % 60) + 60) % 60;
  return {QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')),
          QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'))};
}

void LoginFlowRules::track(const QString& eventName, const QJSValue& properties) const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (properties.isObject()) {
    const QVariantMap map = properties.toVariant().toMap();
    // Every property value is sent as a string, whatever its type.
    for (auto it = map.cbegin(); it != map.cend(); ++it) json[it.key().toStdString()] = it.value().toString().toStdString();
  }
  platform::trackEvent(eventName, std::move(json));
}

}  // namespace kestrix::mobile
