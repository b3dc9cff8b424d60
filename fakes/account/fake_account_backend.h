#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

#include "fakes/account/fake_account_user.h"
#include "fakes/http/fake_http_server.h"
#include "fakes/kept_changes.h"

namespace kestrix::fakes {

// The account backend on 127.0.0.1, with users, codes and sessions in memory. It answers
// every endpoint under "/account": e-mailed sign-in and reset codes (4 digits, handed to
// the code sink instead of being mailed), the user and password checks, code and password
// sign-in, sign-up, password reset, token refresh (the pair rotates: the old tokens stop
// working), sign-out, the account record and account deletion (the user goes with its
// sessions and pending codes, and accountDeleted() tells the services that keep more). A
// change is kept before it is answered (keepAccountsIn): one that cannot be kept is undone
// and answered 500 (StateNotKept::answer()).
//
// E-mail addresses are matched trimmed and lower-case on every route, the user check's
// included: its address is the one path segment after "/account/users/exist/",
// percent-decoded once. The user check answers 200 "true" only with the service token as
// bearer.
class FakeAccountBackend : public QObject {
  Q_OBJECT

 public:
  enum class CodePurpose { signIn, passwordReset };
  using CodeSink = std::function<void(const QString& email, const QString& code, CodePurpose purpose)>;

  explicit FakeAccountBackend(QObject* parent = nullptr, ListeningSocket socket = {});

  // The service token it expects until told another.
  static QString defaultServiceToken() { return QStringLiteral("local-service-token"); }

  FakeHttpServer& server() { return server_; }
  // "http://127.0.0.1:<port>": the account origin the app's settings point at.
  QUrl origin() const { return originOn(server_.port()); }
  static QUrl originOn(quint16 port);

  void setServiceToken(QString token) { serviceToken_ = std::move(token); }
  const QString& serviceToken() const { return serviceToken_; }
  // Where codes go; by default they are written (without the address) to the log category
  // "kestrix.fakes.account" for local use.
  void setCodeSink(CodeSink sink) { codeSink_ = std::move(sink); }

  // Runs before a new user is made, as part of the change that makes it: a StateNotKept it
  // throws leaves the user unmade and the request answered 500.
  void setBeforeUserMade(std::function<void(const QString& email)> check) { beforeUserMade_ = std::move(check); }
  // Adds a user (password hash as the app computes it, or none); throws StateNotKept, the user
  // not added, when that cannot be kept.
  void addUser(const QString& email, std::optional<QString> passwordHash = std::nullopt);
  std::optional<FakeAccountUser> user(const QString& email) const;
  // The code last sent to `email` for `purpose` and not yet used.
  std::optional<QString> pendingCode(const QString& email, CodePurpose purpose) const;
  // The e-mail of the session an access token belongs to.
  std::optional<QString> emailForAccessToken(const QString& accessToken) const;
  // Every access token issued so far answers 401 from now on; refresh tokens stay valid.
  void expireAccessTokens();
  // How long every answer of the backend is held back (none by default).
  void setAnswerDelay(std::chrono::milliseconds delay) { answerDelay_ = delay; }

  // Writes every change from now on with `write` before it is answered; a change it cannot
  // write is undone.
  void keepStateWith(std::function<void(const QJsonObject& state)> write) { changes_.keepWith(std::move(write)); }
  // The users and sessions (not the pending codes) as a JSON object, restoreState()'s input.
  QJsonObject state() const;
  // Adds the users and sessions of a state() object; entries without an e-mail address or
  // refresh token are left out.
  void restoreState(const QJsonObject& state);
  // Where `state` is not as state() writes it ("users[0].email is not a text"), so that
  // restoreState() would leave something out; nothing when it is.
  static std::optional<QString> stateFault(const QJsonObject& state);

 signals:
  // The account of `email` (as accountAddress() reads it) was deleted; emitted once the
  // deletion is kept, so what keeps the users has recorded it first.
  void accountDeleted(const QString& email);

 private:
  using Response = FakeHttpResponse;

  // All the backend holds, put back as a whole when a change cannot be kept.
  struct Memory {
    QHash<QString, FakeAccountUser> users;  // by e-mail
    QHash<QString, QString> codes;          // "<purpose> <e-mail>" -> code
    QHash<QString, QString> accessTokens;   // token -> e-mail
    QHash<QString, QString> refreshTokens;  // token -> e-mail
    QHash<QString, QString> sessionAccess;  // refresh token -> its access token
  };

  void addRoutes();
  FakeAccountUser& createUser(const QString& email);
  // createUser() for a user that did not exist before (not one restored from the file).
  FakeAccountUser& makeUser(const QString& email);
  void issueCode(const QString& email, CodePurpose purpose);
  bool useCode(const QString& email, CodePurpose purpose, const QString& code, bool consume);
  Response signedIn(const QString& email);
  // Ends every session of `email` and drops its pending codes.
  void forgetSessionsOf(const QString& email);
  std::optional<QString> bearerEmail(const RecordedHttpRequest& request) const;

  Response sendCode(const RecordedHttpRequest& request, CodePurpose purpose);
  Response userExists(const QString& email, const RecordedHttpRequest& request) const;
  Response canLoginWithPassword(const RecordedHttpRequest& request) const;
  Response verifyCode(const RecordedHttpRequest& request);
  Response validateResetCode(const RecordedHttpRequest& request);
  Response loginPassword(const RecordedHttpRequest& request);
  Response signUpPassword(const RecordedHttpRequest& request);
  Response resetPassword(const RecordedHttpRequest& request);
  Response refreshToken(const RecordedHttpRequest& request);
  Response logout(const RecordedHttpRequest& request);
  Response currentUser(const RecordedHttpRequest& request) const;
  Response deleteCurrentUser(const RecordedHttpRequest& request);

  FakeHttpServer server_;
  std::chrono::milliseconds answerDelay_{0};
  QString serviceToken_;
  CodeSink codeSink_;
  std::function<void(const QString& email)> beforeUserMade_;
  Memory memory_;
  KeptChanges<Memory> changes_{memory_, [this] { return state(); }};
};

}  // namespace kestrix::fakes
