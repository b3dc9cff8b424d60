/*
 * Builds the account backend, the identification service on the backend's own server, the profile
 * service and the content-delivery network. It turns their addresses into the app's settings keys,
 * either from the running services or from sockets before any service starts.
 */
#include "fakes/account/local_account_services.h"

#include "platform/settings/app_settings.h"

namespace kestrix::fakes {

// Members are built in declaration order, so accounts_ exists before identify_ and profiles_ take
// its server and itself; declaring accounts_ after them would hand them an unbuilt backend.
LocalAccountServices::LocalAccountServices(Sockets sockets)
    : accounts_(nullptr, std::move(sockets.accounts)),
      identify_(accounts_.server()),
      profiles_(accounts_, std::move(sockets.profiles)),
      contentDelivery_(std::move(sockets.contentDelivery)) {}

QHash<QString, QString> LocalAccountServices::settings(const QUrl& accountOrigin, const QString& serviceToken,
                                                       const QUrl& profiles, const QUrl& contentDelivery) {
  // The new and the previous account backend and token both point at the one local backend.
  return {
      {QStringLiteral("account.newBaseUrl"), accountOrigin.toString()},
      {QStringLiteral("account.previousBaseUrl"), accountOrigin.toString()},
      {QStringLiteral("account.newServiceToken"), serviceToken},
      {QStringLiteral("account.previousServiceToken"), serviceToken},
      {QStringLiteral("profile.baseUrl"), profiles.toString()},
      {QStringLiteral("contentDelivery.baseUrl"), contentDelivery.toString()},
  };
}

QHash<QString, QString> LocalAccountServices::settings() const {
  return settings(accounts_.origin(), accounts_.serviceToken(), profiles_.url(), contentDelivery_.origin());
}

QHash<QString, QString> LocalAccountServices::settingsFor(const Sockets& sockets) {
  // Works from the sockets' ports alone and the default service token, so it can run before any
  // service exists.
  return settings(FakeAccountBackend::originOn(sockets.accounts.port()), FakeAccountBackend::defaultServiceToken(),
                  FakeProfileService::urlOn(sockets.profiles.port()),
                  FakeContentDelivery::originOn(sockets.contentDelivery.port()));
}

void LocalAccountServices::applySettings() const {
  const QHash<QString, QString> values = settings();
  for (auto it = values.cbegin(); it != values.cend(); ++it) platform::AppSettings::set(it.key(), it.value());
}

}  // namespace kestrix::fakes
