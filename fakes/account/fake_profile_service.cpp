/*
 * Answers profile lookups on its own server by resolving the bearer token through the account
 * backend, and keeps each profile as raw JSON bytes keyed by account. A deleted account's entry is
 * dropped through the backend's accountDeleted signal.
 */
#include "fakes/account/fake_profile_service.h"

#include "fakes/account/account_address.h"
#include "fakes/account/fake_account_backend.h"

namespace kestrix::fakes {

FakeProfileService::FakeProfileService(const FakeAccountBackend& accounts, ListeningSocket socket)
    : accounts_(accounts), server_(std::move(socket)) {
  server_.setRoute("GET", QStringLiteral("/"),
                   [this](const RecordedHttpRequest& request) { return answer(request); });
  // server_ is the connection's context object, so the removal stops once the server is destroyed.
  QObject::connect(&accounts, &FakeAccountBackend::accountDeleted, &server_,
                   [this](const QString& email) { profiles_.remove(email); });
}

void FakeProfileService::setProfile(const QString& email, QByteArray profileJson) {
  profiles_.insert(accountAddress(email), std::move(profileJson));
}

FakeHttpResponse FakeProfileService::answer(const RecordedHttpRequest& request) const {
  const QString header = request.headers.value(u"Authorization").value_or(QString());
  // "Bearer " is seven characters, so mid(7) is the token; a missing header becomes an empty
  // string and falls through to 401.
  const std::optional<QString> email = header.startsWith(QStringLiteral("Bearer "))
                                           ? accounts_.emailForAccessToken(header.mid(7))
                                           : std::nullopt;
  if (!email) return {.status = 401, .body = "unauthorized"};
  const auto profile = profiles_.constFind(*email);
  if (profile == profiles_.cend()) return {.status = 404, .body = "no profile"};
  return {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = *profile};
}

}  // namespace kestrix::fakes
