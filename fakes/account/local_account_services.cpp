#include "fakes/account/local_account_services.h"

#include "platform/settings/app_settings.h"

namespace kestrix::fakes {

LocalAccountServices::LocalAccountServices() : identify_(accounts_.server()), profiles_(accounts_) {}

QHash<QString, QString> LocalAccountServices::settings() const {
  const QString accountOrigin = accounts_.origin().toString();
  return {
      {QStringLiteral("account.newBaseUrl"), accountOrigin},
      {QStringLiteral("account.previousBaseUrl"), accountOrigin},
      {QStringLiteral("account.newServiceToken"), accounts_.serviceToken()},
      {QStringLiteral("account.previousServiceToken"), accounts_.serviceToken()},
      {QStringLiteral("profile.baseUrl"), profiles_.url().toString()},
      {QStringLiteral("contentDelivery.baseUrl"), contentDelivery_.origin().toString()},
  };
}

void LocalAccountServices::applySettings() const {
  const QHash<QString, QString> values = settings();
  for (auto it = values.cbegin(); it != values.cend(); ++it) platform::AppSettings::set(it.key(), it.value());
}

}  // namespace kestrix::fakes
