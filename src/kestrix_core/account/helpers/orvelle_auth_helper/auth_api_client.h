#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/account_remote_flags.h"
#include "kestrix_core/account/data_models/account_info.h"
#include "kestrix_core/account/helpers/device_facts.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_response.h"
#include "platform/http/http_client.h"
#include "platform/http/http_headers.h"

namespace kestrix::core {

// The one client of the account backend: e-mailed sign-in and reset codes, password
// sign-in and sign-up, password reset, token refresh, the account record and account
// deletion. It holds no tokens; the account repository keeps them.
//
// Requests go to <account origin>/account/...; the origin is one of two settings chosen by
// the remote flag is_new_backend. Every query value is percent-encoded. Calls that
// identify the install end their query with "sid" (the analytics anonymous id) and
// "attrSid" (the attribution sid, the text "null" when there is none). Transport failures
// propagate unchanged; texts of exceptions never carry the query (e-mail, code, hash,
// token) nor the user check's address segment. Every call is bounded by the HTTP client's
// time-out and body limit; tokens and account-record fields past answer_limits are refused
// as malformed answers.
class AuthApiClient {
 public:
  static constexpr std::chrono::milliseconds kRefreshTimeout = std::chrono::seconds(20);

  struct Options {
    bool isNewBackend = false;
    // "https://host" (or a loopback "http://127.0.0.1:port" for local services).
    QUrl accountOrigin;
    // Bearer token of the user-exists check.
    QString serviceToken;
    std::shared_ptr<platform::HttpClient> http;
    DeviceFactsSource deviceFacts;
    std::function<QCoro::Task<QString>()> anonymousId;
    std::function<std::optional<QString>()> attributionSid;
    std::chrono::milliseconds refreshTimeout = kRefreshTimeout;

    // The settings' origin and token for `flags`, the network HTTP client, `deviceFacts`,
    // the analytics anonymous id and UserAttribution::getSid() (a failure of which is
    // reported once and sent as no sid).
    static Options fromSettings(const AccountRemoteFlags& flags, DeviceFactsSource deviceFacts);
  };

  explicit AuthApiClient(Options options);

  // Builds the process-wide client from the settings and the remote flags; called once at
  // start-up after the remote configuration. Device facts come from the HardwareProvider.
  static void initialize(const AccountRemoteFlags& flags,
                         DeviceFactsSource deviceFacts = hardwareDeviceFacts);
  // Installs a client built by the caller; null forgets the installed one.
  static void initialize(std::shared_ptr<AuthApiClient> client);
  // Throws std::logic_error "AuthApiClient has not been initialized." before initialize().
  static std::shared_ptr<AuthApiClient> instance();

  // "<origin>/account".
  QUrl baseUrl() const;
  // "<origin>/identify/fp/identify" with the new backend, else
  // "<origin>/production/identify/fp/identify".
  QUrl identifyUrl() const;
  const std::shared_ptr<platform::HttpClient>& httpClient() const { return options_.http; }
  QCoro::Task<DeviceFacts> deviceFacts() const;

  // True exactly when the backend answers 200.
  QCoro::Task<bool> sendCodeToEmail(QString email);
  QCoro::Task<bool> sendResetPasswordCodeToEmail(QString email);
  // True exactly when the answer is 200 with the body "true".
  QCoro::Task<bool> isUserExist(QString email);
  // True exactly when the answer is 200 with a body that contains "true".
  QCoro::Task<bool> isAccountWithPassword(QString email);
  // 404 throws AccountException(loginCodeNotValid); another failure status WebException.
  QCoro::Task<AuthResponse> verifyLoginCode(QString email, QString code);
  QCoro::Task<> verifyResetPasswordCode(QString email, QString code);
  // 401 throws AccountException(invalidEmailOrPassword); another failure status WebException.
  QCoro::Task<AuthResponse> loginPassword(QString email, QString password);
  // As loginPassword(); a 400 whose body holds "email_already_in_use" throws
  // AccountException(emailAlreadyInUse).
  QCoro::Task<AuthResponse> signUpPassword(QString email, QString password);
  // 401 throws AccountException(invalidEmailOrPassword) without message or URI.
  QCoro::Task<AuthResponse> resetPassword(QString email, QString newPassword, QString code);
  // Bounded by the refresh time-out (HttpTransportException of kind Timeout); a failure
  // status throws WebException.
  QCoro::Task<AuthResponse> refreshToken(QString refreshToken);
  // The account record, or nothing for any other answer; an unreadable record is reported
  // as "ParsingBgAccountResponseFailed".
  QCoro::Task<std::optional<AccountInfo>> getAccountInfo(QString accessToken);
  // True when the backend deleted the account (any 2xx) or it was gone already (404). After
  // a deletion the backend session is ended as well, best effort: a failure of that is
  // reported and leaves the answer true.
  QCoro::Task<bool> deleteAccount(QString accessToken);

 private:
  using Params = QList<std::pair<QString, QString>>;

  // base URL + `path` + "?" + the encoded parameters (plus sid and attrSid when asked).
  QCoro::Task<QUrl> requestUrl(QString path, Params params, bool withInstallIds) const;
  QCoro::Task<platform::HttpResponse> get(QUrl url, platform::HttpHeaders headers = {});
  QCoro::Task<bool> sendCode(QString path, QString email);
  // The code check of both code operations; 404 throws AccountException(loginCodeNotValid).
  QCoro::Task<platform::HttpResponse> checkCode(QString path, QString email, QString code);
  QCoro::Task<AuthResponse> passwordCall(QString path, QString email, QString password,
                                         bool signUp);

  Options options_;
};

}  // namespace kestrix::core
