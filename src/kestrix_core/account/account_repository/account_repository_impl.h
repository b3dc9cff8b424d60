#pragma once

#include <memory>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/base_repo/base_repository.h"
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "platform/async/shared_task.h"

namespace kestrix::core {

class ApiHelper;

// The account repository over the encrypted record (entry "account_key").
class AccountRepositoryImpl final : public AccountRepository,
                                    public BaseRepository<SensitiveAccountInfo> {
 public:
  static inline const QString kAccountKey = QStringLiteral("account_key");

  AccountRepositoryImpl(std::shared_ptr<AuthApiClient> api, std::shared_ptr<ApiHelper> apiHelper,
                        platform::Box<SensitiveAccountInfo> box, SensitiveAccountInfo stored);

  platform::Subscription listenStatus(QObject* context,
                                      std::function<void(AuthStatus)> onStatus) override;
  platform::Subscription listenAccountInfo(
      QObject* context, std::function<void(const std::optional<AccountInfo>&)> onAccountInfo) override;
  platform::Subscription listenAccountEvents(QObject* context,
                                             std::function<void(AccountEvents)> onEvent) override;

  QCoro::Task<bool> init() override;
  QCoro::Task<> saveAuth(QString accessToken, QString refreshToken, QString eventName) override;
  QCoro::Task<> saveTokens(QString accessToken, QString refreshToken) override;
  QCoro::Task<> logout() override;
  QCoro::Task<bool> reauthorize() override;
  QCoro::Task<AuthStatus> deleteAccount() override;
  QCoro::Task<std::optional<WebProfile>> getUserProfile(bool ignoreUnauthorizedError = false) override;

  std::optional<QString> getEmail() const override;
  std::optional<AccountInfo> getAccountInfo() const override;
  std::optional<QString> getAccessToken() const override;
  bool isAuthenticated() const override;
  AuthStatus currentStatus() const override { return current().authStatus; }

  QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) override;
  void dispose() override { disposed_ = true; }

 private:
  QCoro::Task<> setStatus(AuthStatus status);
  QCoro::Task<> saveAccountInfo();
  void setAccountInfoStatus();
  QCoro::Task<> setUnauthenticated();
  // The shared token refresh: refreshes with the stored refresh token and stores the new
  // pair; callers that come while one runs join it.
  QCoro::Task<> resetTokens();
  QCoro::Task<> refreshAndStore();
  // Reports an init failure as "AccountInitError" and signs out; never throws.
  QCoro::Task<> signOutAfterInitFailure(std::exception_ptr failure);
  void forgetProfile();
  void announceStatus(AuthStatus status);

  std::shared_ptr<AuthApiClient> api_;
  std::shared_ptr<ApiHelper> apiHelper_;
  platform::Broadcast<AuthStatus> status_;
  platform::Broadcast<std::optional<AccountInfo>> accountInfo_;
  platform::Broadcast<AccountEvents> events_;
  platform::SharedTaskSlot<void> refresh_;
  std::optional<WebProfile> profile_;
  // Changes whenever the profile is forgotten, so that a fetch started before does not
  // bring it back.
  quint64 profileGeneration_ = 0;
  bool disposed_ = false;
};

}  // namespace kestrix::core
