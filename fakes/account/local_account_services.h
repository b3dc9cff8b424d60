#pragma once

#include <QHash>
#include <QString>

#include "fakes/account/fake_account_backend.h"
#include "fakes/account/fake_content_delivery.h"
#include "fakes/account/fake_identify_service.h"
#include "fakes/account/fake_profile_service.h"

namespace kestrix::fakes {

// Every service the account module talks to, on 127.0.0.1: the account backend (with the
// identification service on its server), the profile service and the content-delivery
// network. The host starts them for offline use; tests use them directly.
class LocalAccountServices {
 public:
  // Where each service listens: the account backend (with the identification service), the
  // profile service and the content-delivery network.
  struct Sockets {
    ListeningSocket accounts;
    ListeningSocket profiles;
    ListeningSocket contentDelivery;
  };

  explicit LocalAccountServices(Sockets sockets = {});

  FakeAccountBackend& accounts() { return accounts_; }
  FakeIdentifyService& identify() { return identify_; }
  FakeProfileService& profiles() { return profiles_; }
  FakeContentDelivery& contentDelivery() { return contentDelivery_; }

  // The app settings that point the account module at these services (both account
  // backends, both service tokens, the profile service, the content-delivery network).
  QHash<QString, QString> settings() const;
  // The settings for services that are to run on `sockets`, with the default service token.
  static QHash<QString, QString> settingsFor(const Sockets& sockets);
  // Sets them with platform::AppSettings::set.
  void applySettings() const;

 private:
  static QHash<QString, QString> settings(const QUrl& accountOrigin, const QString& serviceToken,
                                          const QUrl& profiles, const QUrl& contentDelivery);

  FakeAccountBackend accounts_;
  FakeIdentifyService identify_;
  FakeProfileService profiles_;
  FakeContentDelivery contentDelivery_;
};

}  // namespace kestrix::fakes
