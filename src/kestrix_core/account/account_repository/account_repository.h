#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/account_repository/account_events.h"
#include "kestrix_core/account/data_models/account_info.h"
#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"
#include "kestrix_core/account/data_models/web_profile/web_profile.h"
#include "platform/async/broadcast.h"

namespace kestrix::platform {
class RecordStore;
class SecureStore;
}  // namespace kestrix::platform

namespace kestrix::core {

class ApiHelper;

// The one service that knows who the user is: it owns the encrypted account record, keeps
// the account backend's tokens fresh, turns a completed sign-in into the signed-in state,
// signs out, deletes the account, and answers who the user is. One per process, used on
// the UI thread.
//
// Streams (values arrive queued on the listener's context, after the call that produced
// them has returned; a subscription ends with its context):
// - status: the current status first, then every change, each announced after the record
//   it describes has been written;
// - account record: the record (or none) after each sign-in; no initial value;
// - account events: accountEmailChanged; no initial value.
class AccountRepository {
 public:
  virtual ~AccountRepository() = default;

  // Opens the encrypted account box "sensitives_account_info_box_key" (key in
  // `secureStore`), stores the default record when it holds none, and builds the
  // repository over AuthApiClient::instance() (throws before AuthApiClient::initialize()).
  static QCoro::Task<std::unique_ptr<AccountRepository>> create(std::shared_ptr<ApiHelper> apiHelper,
                                                                platform::RecordStore& store,
                                                                platform::SecureStore& secureStore);

  virtual platform::Subscription listenStatus(QObject* context,
                                              std::function<void(AuthStatus)> onStatus) = 0;
  virtual platform::Subscription listenAccountInfo(
      QObject* context, std::function<void(const std::optional<AccountInfo>&)> onAccountInfo) = 0;
  virtual platform::Subscription listenAccountEvents(QObject* context,
                                                     std::function<void(AccountEvents)> onEvent) = 0;

  // The start-up token refresh. True when the signed-in state is kept, false when the user
  // ends up signed out. Never throws.
  virtual QCoro::Task<bool> init() = 0;
  // Stores the tokens, fetches and stores the account record, signs in and tracks
  // `eventName`. A failure restores the record from before the call and is raised.
  virtual QCoro::Task<> saveAuth(QString accessToken, QString refreshToken, QString eventName) = 0;
  virtual QCoro::Task<> saveTokens(QString accessToken, QString refreshToken) = 0;
  // Tracks "AccountLogout" and signs out: tokens and account record go, the last e-mail stays.
  virtual QCoro::Task<> logout() = 0;
  // True when a new token pair was stored. One refresh runs at a time; callers that come
  // while it runs share it.
  virtual QCoro::Task<bool> reauthorize() = 0;
  // Asks the backend to delete the account: unauthenticated (and signed out) when it
  // confirmed, authenticated otherwise. Throws without a stored access token.
  virtual QCoro::Task<AuthStatus> deleteAccount() = 0;
  virtual QCoro::Task<std::optional<WebProfile>> getUserProfile(bool ignoreUnauthorizedError = false) = 0;

  virtual std::optional<QString> getEmail() const = 0;
  virtual std::optional<AccountInfo> getAccountInfo() const = 0;
  virtual std::optional<QString> getAccessToken() const = 0;
  virtual bool isAuthenticated() const = 0;
  virtual AuthStatus currentStatus() const = 0;

  // The "auto-login-mobile" deep link (with its code) is not supported: always false.
  virtual QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) = 0;
  // Ends the status and account-record streams; the events stream stays.
  virtual void dispose() = 0;
};

}  // namespace kestrix::core
