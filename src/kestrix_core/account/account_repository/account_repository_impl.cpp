/*
 * Implements the account repository over an encrypted box held by BaseRepository. Each change
 * copies the current record and puts it, and only then announces it on the status, account-record
 * or events stream. Sign-in runs saveTokens and then saveAccountInfo, which fetches the record and
 * sets the status. Sign-out replaces the record with a default one that keeps only the last
 * e-mail. Refreshes go through refresh_, and the cached web profile is guarded by a generation
 * counter.
 */
#include "kestrix_core/account/account_repository/account_repository_impl.h"

#include <QMetaObject>
#include <stdexcept>

#include "kestrix_core/account/data_models/json_fields.h"
#include "kestrix_core/account/helpers/account_log.h"
#include "kestrix_core/account/helpers/analytics_events.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/error_description.h"
#include "kestrix_core/common/web_exception.h"
#include "platform/async/detach.h"
#include "platform/http/redacted_url.h"
#include "platform/storage/storage_error.h"

namespace kestrix::core {
namespace {

// An absent token and an empty one both count as missing.
bool hasText(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// The status of a WebException, nothing for other failures.
std::optional<int> webStatus(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const WebException& error) {
    return error.statusCode();
  } catch (...) {
    return std::nullopt;
  }
}

// Builds the properties sent with a reported web failure. The body passes through withheldBody and
// the URI through redactedUrl; a non-web failure gives a null value.
nlohmann::ordered_json webExceptionProperties(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const WebException& error) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    props["statusCode"] = error.statusCode();
    props["body"] = WebException::withheldBody(error.body()).toStdString();
    props["uri"] = platform::redactedUrl(error.uri()).toStdString();
    props["reasonPhrase"] = error.reasonPhrase() ? nlohmann::ordered_json(error.reasonPhrase()->toStdString())
                                                 : nlohmann::ordered_json(nullptr);
    return props;
  } catch (...) {
    return nlohmann::ordered_json();
  }
}

}  // namespace

AccountRepositoryImpl::AccountRepositoryImpl(std::shared_ptr<AuthApiClient> api,
                                             std::shared_ptr<ApiHelper> apiHelper,
                                             platform::Box<SensitiveAccountInfo> box,
                                             SensitiveAccountInfo stored)
    : BaseRepository(std::move(box), kAccountKey, std::move(stored)),
      api_(std::move(api)),
      apiHelper_(std::move(apiHelper)) {}

platform::Subscription AccountRepositoryImpl::listenStatus(QObject* context,
                                                           std::function<void(AuthStatus)> onStatus) {
  // After dispose no listener is registered and a default subscription is returned.
  if (disposed_) return {};
  platform::Subscription subscription = status_.listen(context, onStatus);
  // The status is captured now but delivered queued on the context. The listener gets it after
  // this call returns, and only while the subscription is still active.
  QMetaObject::invokeMethod(
      context,
      [onStatus = std::move(onStatus), subscription, status = currentStatus()] {
        if (subscription.isActive()) onStatus(status);
      },
      Qt::QueuedConnection);
  return subscription;
}

platform::Subscription AccountRepositoryImpl::listenAccountInfo(
    QObject* context, std::function<void(const std::optional<AccountInfo>&)> onAccountInfo) {
  if (disposed_) return {};
  return accountInfo_.listen(context, std::move(onAccountInfo));
}

platform::Subscription AccountRepositoryImpl::listenAccountEvents(
    QObject* context, std::function<void(AccountEvents)> onEvent) {
  // The events stream ignores disposed_, so it keeps accepting listeners after dispose.
  return events_.listen(context, std::move(onEvent));
}

void AccountRepositoryImpl::announceStatus(AuthStatus status) {
  if (!disposed_) status_.add(status);
}

void AccountRepositoryImpl::forgetProfile() {
  profile_.reset();
  // Bumping the generation keeps a profile fetch already in flight from caching its result.
  ++profileGeneration_;
}

QCoro::Task<> AccountRepositoryImpl::setStatus(AuthStatus status) {
  // An unchanged status writes and announces nothing.
  if (current().authStatus == status) co_return;
  qCDebug(lcAccount).noquote() << "Set account status:" << authStatusToString(status);
  SensitiveAccountInfo next = current().copyWith({.authStatus = status});
  // The record is written before the announcement, so a listener that reads the repository sees
  // the new status.
  co_await put(std::move(next));
  announceStatus(status);
}

QCoro::Task<> AccountRepositoryImpl::setUnauthenticated() {
  const bool changes = current().authStatus != AuthStatus::unauthenticated;
  if (changes) {
    qCDebug(lcAccount).noquote() << "Set account status:"
                                 << authStatusToString(AuthStatus::unauthenticated);
  }
  SensitiveAccountInfo signedOut;
  signedOut.lastLoginEmail = current().lastLoginEmail;
  forgetProfile();
  co_await put(std::move(signedOut));
  // The record is always rewritten, but the status is announced only when it changed; a second
  // logout announces nothing.
  if (changes) announceStatus(AuthStatus::unauthenticated);
}

QCoro::Task<> AccountRepositoryImpl::saveTokens(QString accessToken, QString refreshToken) {
  SensitiveAccountInfo next = current().copyWith({.accessToken = accessToken, .refreshToken = refreshToken});
  co_await put(std::move(next));
}

QCoro::Task<> AccountRepositoryImpl::refreshAndStore() {
  const QString refreshToken = current().refreshToken.value_or(QString());
  const AuthResponse pair = co_await api_->refreshToken(refreshToken);
  co_await saveTokens(pair.accessToken, pair.refreshToken);
}

QCoro::Task<> AccountRepositoryImpl::resetTokens() {
  // Every token refresh passes through refresh_, the point where concurrent refreshes are joined.
  co_await refresh_.run([this] { return refreshAndStore(); });
}

QCoro::Task<> AccountRepositoryImpl::signOutAfterInitFailure(std::exception_ptr failure) {
  captureExceptionWithEvent(failure, QStringLiteral("AccountInitError"));
  std::exception_ptr logoutFailure;
  // A failing logout is reported but swallowed, so init still returns false instead of throwing.
  try {
    co_await logout();
  } catch (...) {
    logoutFailure = std::current_exception();
  }
  if (logoutFailure) captureExceptionWithEvent(logoutFailure, QStringLiteral("AccountInitError"));
}

// Only refresh failures with status 401 or 403 sign the user out. A network error or a 500, for
// example, keeps the user signed in with the old tokens. A missing refresh token signs out without
// a report. A storage error or any other unexpected failure signs out with a report.
QCoro::Task<bool> AccountRepositoryImpl::init() {
  std::exception_ptr unexpected;
  std::exception_ptr refreshFailure;
  bool signedOut = false;
  try {
    if (!hasText(current().refreshToken)) {
      trackEvent(QStringLiteral("RefreshTokenNotExist"));
      co_await setUnauthenticated();
      signedOut = true;
    } else {
      try {
        co_await resetTokens();
      } catch (const platform::StorageError&) {
        throw;
      } catch (...) {
        refreshFailure = std::current_exception();
      }
    }
  } catch (...) {
    unexpected = std::current_exception();
  }
  // The sign-out runs outside the catch blocks because co_await is not allowed inside a handler.
  if (unexpected) {
    co_await signOutAfterInitFailure(unexpected);
    co_return false;
  }
  if (signedOut) co_return false;
  if (refreshFailure) {
    const std::optional<int> status = webStatus(refreshFailure);
    if (status == 401 || status == 403) {
      co_await signOutAfterInitFailure(refreshFailure);
      co_return false;
    }
    qCDebug(lcAccount).noquote() << "Token refresh failed, staying logged in:"
                                 << describeError(refreshFailure).message;
  }
  co_return true;
}

QCoro::Task<> AccountRepositoryImpl::saveAccountInfo() {
  const std::optional<QString> accessToken = current().accessToken;
  if (!hasText(accessToken)) throw std::runtime_error("_saveAccountInfo() access token is null");
  const std::optional<AccountInfo> fetched = co_await api_->getAccountInfo(*accessToken);
  const QString data =
      fetched ? QString::fromStdString(fetched->toJson().dump()) : QStringLiteral("null");
  SensitiveAccountInfo withRecord = current().copyWith({.accountInfoData = data});
  co_await put(std::move(withRecord));
  const std::optional<AccountInfo> stored = current().getAccountInfo();
  if (!stored) throw std::runtime_error("No account record was obtained for the sign-in");
  const QString email = stored->email();
  // The status is set first and the e-mail compared last. So accountEmailChanged fires only after
  // the record and the status are stored.
  co_await setStatus(AuthStatus::authenticated);
  setAccountInfoStatus();
  if (current().lastLoginEmail != email) {
    SensitiveAccountInfo withEmail = current().copyWith({.lastLoginEmail = email});
    co_await put(std::move(withEmail));
    events_.add(AccountEvents::accountEmailChanged);
  }
}

void AccountRepositoryImpl::setAccountInfoStatus() {
  const std::optional<AccountInfo> info = getAccountInfo();
  // A missing or unreadable record starts a detached logout. Listeners still get the empty value
  // at once, before that logout finishes.
  if (!info) detach(logout(), QStringLiteral("Sign out without an account record"));
  if (!disposed_) accountInfo_.add(info);
}

QCoro::Task<> AccountRepositoryImpl::saveAuth(QString accessToken, QString refreshToken,
                                              QString eventName) {
  const SensitiveAccountInfo previous = current();
  std::exception_ptr failure;
  try {
    // The cached profile is dropped before the new tokens land, so no profile of the previous user
    // survives.
    forgetProfile();
    co_await saveTokens(accessToken, refreshToken);
    co_await saveAccountInfo();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    trackEvent(eventName);
    co_return;
  }
  // Put back the record from before the sign-in, so no half-stored sign-in stays behind.
  const AuthStatus statusReached = current().authStatus;
  std::exception_ptr restoreFailure;
  try {
    co_await put(previous);
  } catch (...) {
    restoreFailure = std::current_exception();
  }
  if (restoreFailure) {
    captureException(restoreFailure, QStringLiteral("Failed to restore the account record"));
  } else if (current().authStatus != statusReached) {
    announceStatus(current().authStatus);
  }
  // The original failure, not a restore failure, reaches the caller.
  std::rethrow_exception(failure);
}

QCoro::Task<> AccountRepositoryImpl::logout() {
  trackEvent(QStringLiteral("AccountLogout"));
  co_await setUnauthenticated();
}

QCoro::Task<bool> AccountRepositoryImpl::reauthorize() {
  if (!hasText(current().refreshToken)) co_return false;
  std::exception_ptr failure;
  try {
    co_await resetTokens();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return true;
  // Web errors such as a rejected refresh token are not reported; any other failure is.
  if (!webStatus(failure)) captureException(failure, QStringLiteral("Error reauthorize"));
  co_return false;
}

QCoro::Task<AuthStatus> AccountRepositoryImpl::deleteAccount() {
  const std::optional<QString> accessToken = current().accessToken;
  if (!hasText(accessToken)) throw std::runtime_error("There is no access token to delete the account with");
  // A false answer leaves the user signed in and reasserts the authenticated status.
  const bool deleted = co_await api_->deleteAccount(*accessToken);
  if (deleted) {
    co_await setUnauthenticated();
    co_return AuthStatus::unauthenticated;
  }
  co_await setStatus(AuthStatus::authenticated);
  co_return AuthStatus::authenticated;
}

QCoro::Task<std::optional<WebProfile>> AccountRepositoryImpl::getUserProfile(bool ignoreUnauthorizedError) {
  if (profile_) {
    const std::optional<WebProfile> cached = profile_;  // a copy: the cache stays
    co_return cached;
  }
  const std::optional<QString> accessToken = current().accessToken;
  if (!hasText(accessToken)) co_return std::nullopt;
  // A sign-in or sign-out during the request bumps the generation, so this profile stays out of
  // the cache. It is still returned to this caller.
  const quint64 generation = profileGeneration_;
  std::exception_ptr failure;
  try {
    const QString body = co_await apiHelper_->getUserProfile(*accessToken);
    WebProfile profile = WebProfile::fromJson(json_fields::parseObject(body, "The web profile"));
    if (generation == profileGeneration_) profile_ = profile;
    co_return profile;
  } catch (...) {
    failure = std::current_exception();
  }
  const std::optional<int> status = webStatus(failure);
  if (status == 404) co_return std::nullopt;
  // On 401 the tokens are refreshed once and the call retried with ignoreUnauthorizedError set. A
  // second 401 then returns none instead of looping.
  if (status == 401) {
    if (ignoreUnauthorizedError) co_return std::nullopt;
    co_await reauthorize();
    std::optional<WebProfile> retried = co_await getUserProfile(true);
    co_return retried;
  }
  // Any other failure is reported, with web details attached only when it was a web error.
  captureExceptionWithEvent(failure, QStringLiteral("UpdateUserProfileError"),
                            status ? webExceptionProperties(failure) : nlohmann::ordered_json());
  co_return std::nullopt;
}

std::optional<AccountInfo> AccountRepositoryImpl::getAccountInfo() const {
  // A stored record that cannot be read counts as no record rather than as an error.
  try {
    return current().getAccountInfo();
  } catch (...) {
    qCWarning(lcAccount) << "The stored account record cannot be read";
    return std::nullopt;
  }
}

std::optional<QString> AccountRepositoryImpl::getEmail() const {
  const std::optional<AccountInfo> info = getAccountInfo();
  if (!info || info->emails.isEmpty()) return std::nullopt;
  return info->emails.first();
}

std::optional<QString> AccountRepositoryImpl::getAccessToken() const { return current().accessToken; }

bool AccountRepositoryImpl::isAuthenticated() const {
  return current().authStatus == AuthStatus::authenticated;
}

QCoro::Task<bool> AccountRepositoryImpl::handleAutoLogin(std::optional<QString>) { co_return false; }

}  // namespace kestrix::core
