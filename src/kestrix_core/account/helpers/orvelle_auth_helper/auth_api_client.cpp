/*
 * Talks to the account backend: sending and verifying e-mail codes, password sign-in, sign-up and
 * reset, token refresh, and reading and deleting the current account. Every URL goes through
 * requestUrl, which joins the origin's /account base, a path and percent-encoded parameters, and
 * can add the install ids sid and attrSid. One process-wide instance is installed by initialize()
 * and fetched by instance(). Options carry the origin, the service token, the HTTP client and the
 * sources of device facts and install ids, so tests can inject their own.
 */
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"


#include <atomic>
#include <stdexcept>

#include "kestrix_core/account/account_settings.h"
#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/account/data_models/user_attribution/user_attribution.h"
#include "kestrix_core/account/helpers/account_log.h"
#include "kestrix_core/account/helpers/analytics_events.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/answer_limits.h"
#include "kestrix_core/account/helpers/password_hash_calculator.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/http_response_check.h"
#include "platform/http/network_http_client.h"

namespace kestrix::core {
namespace {

// The installed client lives in a function-local static; initialize() overwrites it and instance()
// reads it.
std::shared_ptr<AuthApiClient>& installed() {
  static std::shared_ptr<AuthApiClient> client;
  return client;
}

QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

platform::HttpHeaders jsonContentType() {
  return {{QStringLiteral("content-type"), QStringLiteral("application/json")}};
}

platform::HttpHeaders bearer(const QString& token) {
  return {{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}};
}

// The attribution sid for a request. Attribution trouble must never block an account call:
// a failure counts as no sid and is reported once per process.
std::optional<QString> attributionSidForRequests() {
  // exchange() returns the previous value, so only the first failing call, even among concurrent
  // ones, reports.
  static std::atomic<bool> reported = false;
  try {
    return UserAttribution::getSid();
  } catch (...) {
    if (!reported.exchange(true)) {
      captureException(std::current_exception(), QStringLiteral("AttrSidUnavailable"));
    }
    return std::nullopt;
  }
}

}  // namespace

// The backend flag selects both the origin and the service token, so the two always belong to the
// same backend.
AuthApiClient::Options AuthApiClient::Options::fromSettings(const AccountRemoteFlags& flags,
                                                             DeviceFactsSource deviceFacts) {
  return Options{.isNewBackend = flags.isNewBackend,
                 .accountOrigin = account_settings::accountOrigin(flags.isNewBackend),
                 .serviceToken = account_settings::serviceToken(flags.isNewBackend),
                 .http = std::make_shared<platform::NetworkHttpClient>(),
                 .deviceFacts = std::move(deviceFacts),
                 .anonymousId = analyticsAnonymousId,
                 .attributionSid = attributionSidForRequests};
}

AuthApiClient::AuthApiClient(Options options) : options_(std::move(options)) {
  // The client is checked once here, so no request method has to test it for null.
  if (!options_.http) throw std::invalid_argument("AuthApiClient needs an HTTP client");
}

void AuthApiClient::initialize(const AccountRemoteFlags& flags, DeviceFactsSource deviceFacts) {
  initialize(std::make_shared<AuthApiClient>(Options::fromSettings(flags, std::move(deviceFacts))));
}

void AuthApiClient::initialize(std::shared_ptr<AuthApiClient> client) { installed() = std::move(client); }

std::shared_ptr<AuthApiClient> AuthApiClient::instance() {
  // A request made before initialize() is a programming error, not a network failure.
  if (!installed()) throw std::logic_error("AuthApiClient has not been initialized.");
  return installed();
}

QUrl AuthApiClient::baseUrl() const {
  // StrictMode makes an origin with invalid characters produce an invalid URL instead of one that
  // is silently repaired.
  return QUrl(options_.accountOrigin.toString(QUrl::FullyEncoded) + QStringLiteral("/account"),
              QUrl::StrictMode);
}

QUrl AuthApiClient::identifyUrl() const {
  const QString origin = options_.accountOrigin.toString(QUrl::FullyEncoded);
  // Only the old backend places identification under "/production":
  // "<origin>/production/identify/fp/identify" versus "<origin>/identify/fp/identify".
  const QString identifyHost = options_.isNewBackend ? origin : origin + QStringLiteral("/production");
  return QUrl(identifyHost + QStringLiteral("/identify/fp/identify"), QUrl::StrictMode);
}

QCoro::Task<DeviceFacts> AuthApiClient::deviceFacts() const {
  // Without an injected source, the facts come from the hardware provider.
  const DeviceFactsSource source = options_.deviceFacts ? options_.deviceFacts : hardwareDeviceFacts;
  DeviceFacts facts = co_await source();
  co_return facts;
}

QCoro::Task<QUrl> AuthApiClient::requestUrl(QString path, Params params, bool withInstallIds) const {
  if (withInstallIds) {
    QString sid;
    // Without an anonymous-id source, sid is sent empty ("sid="), while a missing attribution sid
    // is sent as the text "null".
    if (options_.anonymousId) sid = co_await options_.anonymousId();
    const std::optional<QString> attrSid =
        options_.attributionSid ? options_.attributionSid() : std::nullopt;
    params.append({QStringLiteral("sid"), sid});
    params.append({QStringLiteral("attrSid"), attrSid.value_or(QStringLiteral("null"))});
  }
  QStringList query;
  for (const auto& [name, value] : params) query.append(name + u'=' + encoded(value));
  QString text = baseUrl().toString(QUrl::FullyEncoded) + path;
  if (!query.isEmpty() || path.endsWith(u'?')) {
    if (!text.endsWith(u'?')) text += u'?';
    text += query.join(u'&');
  }
  co_return QUrl(text, QUrl::StrictMode);
}

QCoro::Task<platform::HttpResponse> AuthApiClient::get(QUrl url, platform::HttpHeaders headers) {
  platform::HttpResponse response = co_await options_.http->get(url, headers);
  co_return response;
}

QCoro::Task<bool> AuthApiClient::sendCode(QString path, QString email) {
  const Params params{{QStringLiteral("email"), email}};
  const QUrl url = co_await requestUrl(path, params, true);
  const DeviceFacts facts = co_await deviceFacts();
  const platform::HttpHeaders headers{{QStringLiteral("X-App-Version"), facts.appVersion}};
  const auto response = co_await get(url, headers);
  // Only status 200 counts as sent; any other status is answered false rather than thrown.
  co_return response.statusCode == 200;
}

QCoro::Task<bool> AuthApiClient::sendCodeToEmail(QString email) {
  const bool sent = co_await sendCode(QStringLiteral("/vault/send-code?"), std::move(email));
  co_return sent;
}

QCoro::Task<bool> AuthApiClient::sendResetPasswordCodeToEmail(QString email) {
  const bool sent =
      co_await sendCode(QStringLiteral("/vault/send-reset-password-code?"), std::move(email));
  co_return sent;
}

QCoro::Task<bool> AuthApiClient::isUserExist(QString email) {
  // Here the e-mail is a path segment rather than a query parameter, and the call carries the
  // service token instead of a user token, with no install ids.
  const QUrl url = co_await requestUrl(QStringLiteral("/users/exist/") + encoded(email), {}, false);
  // The address is the last path segment: logs and exception texts show it redacted.
  platform::HttpRequest request{
      .url = url, .headers = bearer(options_.serviceToken), .privateTrailingSegments = 1};
  const auto response = co_await options_.http->send(std::move(request));
  // Only the exact body "true" counts; any other status or text, "false" included, means no such
  // user.
  co_return response.statusCode == 200 && response.text() == u"true";
}

QCoro::Task<bool> AuthApiClient::isAccountWithPassword(QString email) {
  const Params params{{QStringLiteral("email"), email}};
  const QUrl url = co_await requestUrl(QStringLiteral("/vault/can-login-with-password?"), params, false);
  const auto response = co_await get(url);
  // This call sends no headers or install ids, and the body need only contain "true", so a quoted
  // or wrapped value also counts.
  co_return response.statusCode == 200 && response.text().contains(u"true");
}

QCoro::Task<platform::HttpResponse> AuthApiClient::checkCode(QString path, QString email, QString code) {
  const Params params{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}};
  const QUrl url = co_await requestUrl(path, params, true);
  const auto response = co_await get(url);
  // A 404 is mapped to loginCodeNotValid before the general status check, which would otherwise
  // raise it as an ordinary HTTP failure.
  if (response.statusCode == 404) throw AccountException(ErrorType::loginCodeNotValid);
  throwIfNotSuccess(response, url);
  co_return response;
}

QCoro::Task<AuthResponse> AuthApiClient::verifyLoginCode(QString email, QString code) {
  const auto response =
      co_await checkCode(QStringLiteral("/vault/verify-code?"), std::move(email), std::move(code));
  co_return AuthResponse::fromBody(response.text());
}

QCoro::Task<> AuthApiClient::verifyResetPasswordCode(QString email, QString code) {
  // Only the status matters; the body of a successful answer is discarded.
  co_await checkCode(QStringLiteral("/vault/validate-reset-password-code?"), std::move(email),
                     std::move(code));
}

QCoro::Task<AuthResponse> AuthApiClient::passwordCall(QString path, QString email,
                                                      QString password, bool signUp) {
  const Params params{{QStringLiteral("email"), email},
                      {QStringLiteral("password"), calculatePasswordHash(password, email)}};
  const QUrl url = co_await requestUrl(path, params, true);
  const auto response = co_await get(url, jsonContentType());
  // A 401 becomes invalidEmailOrPassword; the URL attached to it holds the hash, but the exception
  // text drops its query.
  if (response.statusCode == 401) {
    throw AccountException(ErrorType::invalidEmailOrPassword,
                           QStringLiteral("Invalid email or password"), url);
  }
  // A 400 means an address already in use only on sign-up and only when the body names
  // email_already_in_use; any other 400 goes to the general check.
  if (signUp && response.statusCode == 400 && response.text().contains(u"email_already_in_use")) {
    throw AccountException(ErrorType::emailAlreadyInUse, QStringLiteral("Email already in use"), url);
  }
  throwIfNotSuccess(response, url);
  co_return AuthResponse::fromBody(response.text());
}

QCoro::Task<AuthResponse> AuthApiClient::loginPassword(QString email, QString password) {
  const AuthResponse pair = co_await passwordCall(QStringLiteral("/vault/login-password?"),
                                                  std::move(email), std::move(password), false);
  co_return pair;
}

QCoro::Task<AuthResponse> AuthApiClient::signUpPassword(QString email, QString password) {
  const AuthResponse pair = co_await passwordCall(QStringLiteral("/vault/signup-password?"),
                                                  std::move(email), std::move(password), true);
  co_return pair;
}

QCoro::Task<AuthResponse> AuthApiClient::resetPassword(QString email, QString newPassword,
                                                       QString code) {
  const Params params{{QStringLiteral("email"), email},
                      {QStringLiteral("password"), calculatePasswordHash(newPassword, email)},
                      {QStringLiteral("code"), code}};
  const QUrl url = co_await requestUrl(QStringLiteral("/vault/reset-password?"), params, true);
  const auto response = co_await get(url, jsonContentType());
  // Here the 401 carries no message or URL.
  if (response.statusCode == 401) throw AccountException(ErrorType::invalidEmailOrPassword);
  throwIfNotSuccess(response, url);
  co_return AuthResponse::fromBody(response.text());
}

QCoro::Task<AuthResponse> AuthApiClient::refreshToken(QString refreshToken) {
  const Params params{{QStringLiteral("token"), refreshToken}};
  const QUrl url = co_await requestUrl(QStringLiteral("/vault/refresh-token?"), params, true);
  // The refresh uses send() so it can carry options_.refreshTimeout, and it sends no headers.
  platform::HttpRequest request{.url = url, .timeout = options_.refreshTimeout};
  const auto response = co_await options_.http->send(std::move(request));
  throwIfNotSuccess(response, url);
  co_return AuthResponse::fromBody(response.text());
}

QCoro::Task<std::optional<AccountInfo>> AuthApiClient::getAccountInfo(QString accessToken) {
  const QUrl url = co_await requestUrl(QStringLiteral("/users/current?"), {}, true);
  const auto response = co_await get(url, bearer(accessToken));
  const QString body = response.text();
  // A 200 with an empty body is treated like a failed status: no record and no exception.
  if (response.statusCode == 200 && !body.isEmpty()) {
    std::exception_ptr failure;
    try {
      AccountInfo info = AccountInfo::fromJson(json_fields::parseObject(body, "The account record"));
      // One over-long field rejects the whole record before it is logged or returned.
      answer_limits::requireWithinLimits(info);
      qCDebug(lcGetAccountInfo) << "Account record received, body length:" << body.size();
      co_return info;
    } catch (...) {
      failure = std::current_exception();
    }
    // Parse and limit failures are reported with an event and answered with nothing; only the
    // body's length is ever logged.
    captureExceptionWithEvent(failure, QStringLiteral("ParsingBgAccountResponseFailed"));
    co_return std::nullopt;
  }
  qCDebug(lcGetAccountInfo) << "code:" << response.statusCode << ", body length:" << body.size();
  co_return std::nullopt;
}

QCoro::Task<bool> AuthApiClient::deleteAccount(QString accessToken) {
  const QUrl deleteUrl = co_await requestUrl(QStringLiteral("/users/current?"), {}, true);
  const auto deleted = co_await options_.http->del(deleteUrl, bearer(accessToken));
  // A 404 means the account is already gone, which counts as deleted.
  if (deleted.statusCode == 404) co_return true;
  // Any other status outside 200-299 is answered false without an exception.
  if (deleted.statusCode < 200 || deleted.statusCode > 299) co_return false;
  // The account is gone; ending the backend's sign-in is best effort and cannot undo that.
  try {
    // A failing logout is reported under a fixed text, and the deletion is still answered true.
    const QUrl logoutUrl = co_await requestUrl(QStringLiteral("/vault/logout?"), {}, true);
    co_await get(logoutUrl, bearer(accessToken));
  } catch (...) {
    captureException(std::current_exception(), QStringLiteral("Signing out after the account deletion failed"));
  }
  co_return true;
}

}  // namespace kestrix::core
