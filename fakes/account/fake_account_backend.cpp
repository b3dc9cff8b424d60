/*
 * Serves the account API from users, codes and tokens held in memory_. addRoutes() wraps every
 * handler so it runs inside changes_.change(): the handler edits memory_, and the response is
 * returned with the answer delay only once that change has been handed to the kept-state writer,
 * while a StateNotKept becomes its own answer. Handlers pass each address through accountAddress()
 * before any lookup. Signing in, refreshing, signing out and deleting keep three maps in step:
 * each refresh token names an e-mail and, through sessionAccess, the access token issued with it.
 */
#include "fakes/account/fake_account_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include "fakes/account/account_address.h"

// Codes are logged at info level under this category, so they show only where info output for it
// is enabled.
Q_LOGGING_CATEGORY(lcFakeAccount, "kestrix.fakes.account")

namespace kestrix::fakes {
namespace {

using Response = FakeHttpResponse;

// The address of a user check, the one path segment after the prefix, percent-decoded once;
// nothing when the path is not a user check or holds more segments.
std::optional<QString> checkedAddress(const QString& path) {
  static const QString prefix = QStringLiteral("/account/users/exist/");
  if (!path.startsWith(prefix)) return std::nullopt;
  const QStringView segment = QStringView(path).mid(prefix.size());
  if (segment.contains(u'/')) return std::nullopt;
  return QUrl::fromPercentEncoding(segment.toLatin1());
}

QString queryValue(const RecordedHttpRequest& request, const char* name) {
  // A missing item and an empty one both come back as an empty string, and the handlers treat
  // empty as absent.
  return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

QString randomHex(int bytes) {
  QByteArray data(bytes, Qt::Uninitialized);
  // fillRange writes bytes / 4 32-bit words, so `bytes` must be a multiple of 4 for every byte to
  // be filled; the callers pass 12 and 16, and the hex text is twice the byte count (16 bytes give
  // 32 digits).
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
  return QString::fromLatin1(data.toHex());
}

Response text(int status, const QByteArray& body) {
  return {.status = status, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = body};
}

Response json(int status, const QJsonObject& object) {
  return {.status = status,
          .headers = {{"Content-Type", "application/json"}},
          .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

QString codeKey(FakeAccountBackend::CodePurpose purpose, const QString& email) {
  return QString::number(int(purpose)) + u' ' + email;
}

// The line names the code, not the address: the host's output never shows an address.
void logCode(const QString& code, FakeAccountBackend::CodePurpose purpose) {
  qCInfo(lcFakeAccount).noquote()
      << (purpose == FakeAccountBackend::CodePurpose::signIn ? "Sign-in code:" : "Password-reset code:") << code;
}

}  // namespace

FakeAccountBackend::FakeAccountBackend(QObject* parent, ListeningSocket socket)
    : QObject(parent),
      server_(std::move(socket)),
      serviceToken_(defaultServiceToken()),
      codeSink_([](const QString&, const QString& code, CodePurpose purpose) { logCode(code, purpose); }) {
  // Routes are added once server_ is built; server_ is declared first among the members, so it is
  // ready here.
  addRoutes();
}

QUrl FakeAccountBackend::originOn(quint16 port) { return FakeHttpServer::localUrl(port, QString()); }

void FakeAccountBackend::addRoutes() {
  // Every answer is held back by the delay, and comes once what the request changed is kept.
  const auto answered = [this](auto handler) {
    return [this, handler](const RecordedHttpRequest& request) {
      Response response;
      try {
        // Handlers that only read go through change() as well, so every route is treated the same
        // way.
        response = changes_.change([&handler, &request] { return handler(request); });
      } catch (const StateNotKept& notKept) {
        qCWarning(lcFakeAccount).noquote() << notKept.what();
        response = notKept.answer();
      }
      // The delay is set on 500 answers too, so a failure is held back like any other answer.
      response.delay = answerDelay_;
      return response;
    };
  };
  // Every path gets the "/account" prefix: "/vault/logout" is served at "/account/vault/logout".
  const auto route = [this, answered](const QByteArray& method, const char* path, auto handler) {
    server_.setRoute(method, QStringLiteral("/account") + QLatin1String(path), answered(handler));
  };
  // The two code routes need an extra purpose argument, so they get their own lambdas; the other
  // routes go through member().
  route("GET", "/vault/send-code",
        [this](const RecordedHttpRequest& r) { return sendCode(r, CodePurpose::signIn); });
  route("GET", "/vault/send-reset-password-code",
        [this](const RecordedHttpRequest& r) { return sendCode(r, CodePurpose::passwordReset); });
  // Turns a pointer to a member handler, const or not, into a callable bound to this backend.
  const auto member = [this](auto handler) {
    return [this, handler](const RecordedHttpRequest& request) { return (this->*handler)(request); };
  };
  route("GET", "/vault/can-login-with-password", member(&FakeAccountBackend::canLoginWithPassword));
  route("GET", "/vault/verify-code", member(&FakeAccountBackend::verifyCode));
  route("GET", "/vault/validate-reset-password-code", member(&FakeAccountBackend::validateResetCode));
  route("GET", "/vault/login-password", member(&FakeAccountBackend::loginPassword));
  route("GET", "/vault/signup-password", member(&FakeAccountBackend::signUpPassword));
  route("GET", "/vault/reset-password", member(&FakeAccountBackend::resetPassword));
  route("GET", "/vault/refresh-token", member(&FakeAccountBackend::refreshToken));
  route("GET", "/vault/logout", member(&FakeAccountBackend::logout));
  route("GET", "/users/current", member(&FakeAccountBackend::currentUser));
  route("DELETE", "/users/current", member(&FakeAccountBackend::deleteCurrentUser));
  // The user check carries the address in its path, percent-encoded as the app sends it.
  server_.setFallback(answered([this](const RecordedHttpRequest& request) {
    // A request that is not a GET to the user check path, including a DELETE there, falls through
    // to 404 "no route".
    const std::optional<QString> email = request.method == "GET" ? checkedAddress(request.path) : std::nullopt;
    return email ? userExists(accountAddress(*email), request) : text(404, "no route");
  }));
}

// Reuses any entry already at the key: its id and creation time are renewed, while its
// passwordHash and sids stay as they were.
FakeAccountUser& FakeAccountBackend::createUser(const QString& email) {
  const QString key = accountAddress(email);
  FakeAccountUser& user = memory_.users[key];
  user.id = randomHex(12);
  user.email = key;
  user.createdAt = QDateTime::currentDateTimeUtc();
  return user;
}

FakeAccountUser& FakeAccountBackend::makeUser(const QString& email) {
  // The check gets the normalised address before the user exists, so a throw here leaves memory_
  // untouched by this call.
  if (beforeUserMade_) beforeUserMade_(accountAddress(email));
  return createUser(email);
}

void FakeAccountBackend::addUser(const QString& email, std::optional<QString> passwordHash) {
  // The hash is set inside the same change as the new user. For an address that exists already,
  // the id and creation time are renewed (see createUser), and a missing hash clears the old one.
  changes_.change([this, &email, &passwordHash] { makeUser(email).passwordHash = std::move(passwordHash); });
}

std::optional<FakeAccountUser> FakeAccountBackend::user(const QString& email) const {
  const auto found = memory_.users.constFind(accountAddress(email));
  if (found == memory_.users.cend()) return std::nullopt;
  // Returns a copy, so changing it does not change memory_.
  return *found;
}

std::optional<QString> FakeAccountBackend::pendingCode(const QString& email, CodePurpose purpose) const {
  const auto found = memory_.codes.constFind(codeKey(purpose, accountAddress(email)));
  if (found == memory_.codes.cend()) return std::nullopt;
  return *found;
}

std::optional<QString> FakeAccountBackend::emailForAccessToken(const QString& accessToken) const {
  const auto found = memory_.accessTokens.constFind(accessToken);
  if (found == memory_.accessTokens.cend()) return std::nullopt;
  return *found;
}

void FakeAccountBackend::expireAccessTokens() {
  // Only accessTokens is cleared. sessionAccess still names the old tokens, so refreshing keeps
  // working, and state() writes those sessions without an accessToken.
  changes_.change([this] { memory_.accessTokens.clear(); });
}

void FakeAccountBackend::issueCode(const QString& email, CodePurpose purpose) {
  // bounded(10000) yields 0 to 9999, zero-padded to four digits: 42 becomes "0042".
  const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QChar(u'0'));
  // insert() replaces any earlier code for the same purpose and address, so only the latest one
  // sent works.
  memory_.codes.insert(codeKey(purpose, email), code);
  if (codeSink_) codeSink_(email, code, purpose);
}

bool FakeAccountBackend::useCode(const QString& email, CodePurpose purpose, const QString& code,
                                 bool consume) {
  const QString key = codeKey(purpose, email);
  // memory_.codes.value() gives an empty string when no code is pending, so without the isEmpty()
  // check an empty code would match a missing one.
  if (code.isEmpty() || memory_.codes.value(key) != code) return false;
  // Validating a reset code passes consume = false, so the same code still works for the reset
  // that follows.
  if (consume) memory_.codes.remove(key);
  return true;
}

// Each sign-in adds a new pair; earlier sessions of the same address stay valid.
Response FakeAccountBackend::signedIn(const QString& email) {
  const QString access = QStringLiteral("at-") + randomHex(16);
  const QString refresh = QStringLiteral("rt-") + randomHex(16);
  memory_.accessTokens.insert(access, email);
  memory_.refreshTokens.insert(refresh, email);
  // This link is what lets refreshToken() and logout() drop the access token and the refresh token
  // together.
  memory_.sessionAccess.insert(refresh, access);
  return json(200, {{"accessToken", access}, {"refreshToken", refresh}});
}

std::optional<QString> FakeAccountBackend::bearerEmail(const RecordedHttpRequest& request) const {
  const QString header = request.headers.value(u"Authorization").value_or(QString());
  if (!header.startsWith(QStringLiteral("Bearer "))) return std::nullopt;
  // "Bearer " is 7 characters long, so "Bearer at-ab12" yields the token "at-ab12".
  return emailForAccessToken(header.mid(7));
}

Response FakeAccountBackend::sendCode(const RecordedHttpRequest& request, CodePurpose purpose) {
  const QString email = accountAddress(queryValue(request, "email"));
  if (email.isEmpty()) return text(400, "email is required");
  // A sign-in code is sent to any address, because verifyCode() makes the user; a reset code is
  // sent only to an existing user.
  if (purpose == CodePurpose::passwordReset && !memory_.users.contains(email)) return text(404, "user not found");
  issueCode(email, purpose);
  return text(200, "true");
}

Response FakeAccountBackend::userExists(const QString& email, const RecordedHttpRequest& request) const {
  // The header value is an optional, so a missing header never matches. Only the exact text
  // "Bearer " followed by the service token passes.
  if (request.headers.value(u"Authorization") != QStringLiteral("Bearer ") + serviceToken_) {
    return text(401, "unauthorized");
  }
  return memory_.users.contains(email) ? text(200, "true") : text(404, "false");
}

Response FakeAccountBackend::canLoginWithPassword(const RecordedHttpRequest& request) const {
  const auto found = memory_.users.constFind(accountAddress(queryValue(request, "email")));
  // An unknown address and a code-only account both answer 200 "false".
  const bool withPassword = found != memory_.users.cend() && found->passwordHash.has_value();
  return text(200, withPassword ? "true" : "false");
}

Response FakeAccountBackend::verifyCode(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  if (!useCode(email, CodePurpose::signIn, queryValue(request, "code"), true)) {
    return text(404, "code not valid");
  }
  // The first code sign-in for an address makes the account.
  if (!memory_.users.contains(email)) makeUser(email);
  const QString sid = queryValue(request, "sid");
  // An empty sid is ignored, and a sid the user already has is not added twice.
  if (!sid.isEmpty() && !memory_.users[email].sids.contains(sid)) memory_.users[email].sids.append(sid);
  return signedIn(email);
}

Response FakeAccountBackend::validateResetCode(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  if (!useCode(email, CodePurpose::passwordReset, queryValue(request, "code"), false)) {
    return text(404, "code not valid");
  }
  return text(200, "true");
}

Response FakeAccountBackend::loginPassword(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  const auto found = memory_.users.constFind(email);
  // An unknown user, a code-only account and a wrong password all get the same 401. The password
  // is compared as sent, with the stored hash.
  if (found == memory_.users.cend() || !found->passwordHash ||
      *found->passwordHash != queryValue(request, "password")) {
    return text(401, "invalid email or password");
  }
  return signedIn(email);
}

Response FakeAccountBackend::signUpPassword(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  const QString hash = queryValue(request, "password");
  if (email.isEmpty() || hash.isEmpty()) return text(401, "invalid email or password");
  // An empty address or password answers 401, and an address already in use answers 400 with a
  // JSON error.
  if (memory_.users.contains(email)) return json(400, {{"error", "email_already_in_use"}});
  // Goes through makeUser(), so the before-user-made check runs on sign-up as well.
  addUser(email, hash);
  return signedIn(email);
}

Response FakeAccountBackend::resetPassword(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  const QString hash = queryValue(request, "password");
  if (!memory_.users.contains(email) || hash.isEmpty() ||
      !useCode(email, CodePurpose::passwordReset, queryValue(request, "code"), true)) {
    return text(401, "invalid code");
  }
  // Sessions opened before the reset stay valid.
  memory_.users[email].passwordHash = hash;
  return signedIn(email);
}

Response FakeAccountBackend::refreshToken(const RecordedHttpRequest& request) {
  const QString token = queryValue(request, "token");
  const auto found = memory_.refreshTokens.constFind(token);
  if (found == memory_.refreshTokens.cend()) return text(401, "refresh token not valid");
  const QString email = *found;
  memory_.refreshTokens.remove(token);
  // take() also removes the link. When the session has no access token, the empty key removes
  // nothing.
  memory_.accessTokens.remove(memory_.sessionAccess.take(token));
  return signedIn(email);
}

Response FakeAccountBackend::logout(const RecordedHttpRequest& request) {
  const QString header = request.headers.value(u"Authorization").value_or(QString());
  // Cut before the prefix check, but only used after the startsWith() test below has passed.
  const QString access = header.mid(7);
  if (!header.startsWith(QStringLiteral("Bearer ")) || !memory_.accessTokens.remove(access)) {
    return text(401, "unauthorized");
  }
  // Drops every refresh token linked to this access token, so that session's refresh token stops
  // working too; other sessions of the same user stay.
  for (auto it = memory_.sessionAccess.begin(); it != memory_.sessionAccess.end();) {
    if (it.value() == access) {
      memory_.refreshTokens.remove(it.key());
      it = memory_.sessionAccess.erase(it);
    } else {
      ++it;
    }
  }
  return text(200, "true");
}

Response FakeAccountBackend::currentUser(const RecordedHttpRequest& request) const {
  const std::optional<QString> email = bearerEmail(request);
  if (!email) return text(401, "unauthorized");
  const auto found = memory_.users.constFind(*email);
  if (found == memory_.users.cend()) return text(404, "user not found");
  const QString name = found->email.section(u'@', 0, 0);
  QJsonObject record{
      {"_id", found->id},
      {"createdAt", found->createdAt.toString(Qt::ISODateWithMs)},
      {"emails", QJsonArray{found->email}},
      {"familyName", QJsonValue::Null},
      {"givenName", QJsonValue::Null},
      {"customerIoId", QJsonValue::Null},
      {"isImported", false},
      {"name", name},
      {"nickname", name},
      {"sids", QJsonArray::fromStringList(found->sids)},
      {"updatedAt", found->createdAt.toString(Qt::ISODateWithMs)},
      {"markedForDeletion", false},
      {"markedForDeletionAt", QJsonValue::Null},
  };
  return json(200, record);
}

Response FakeAccountBackend::deleteCurrentUser(const RecordedHttpRequest& request) {
  const std::optional<QString> email = bearerEmail(request);
  if (!email) return text(401, "unauthorized");
  if (!memory_.users.remove(*email)) return text(404, "user not found");
  forgetSessionsOf(*email);
  // The address is captured by value because the callback runs only after the deletion is kept,
  // once this handler has returned.
  changes_.afterKept([this, deleted = *email] { emit accountDeleted(deleted); });
  return text(200, "true");
}

// Goes through the refresh tokens so their sessionAccess links are dropped too. removeIf() then
// catches every access token of the address, whichever session it came from, and both kinds of
// pending code are removed.
void FakeAccountBackend::forgetSessionsOf(const QString& email) {
  for (auto it = memory_.refreshTokens.begin(); it != memory_.refreshTokens.end();) {
    if (it.value() != email) {
      ++it;
      continue;
    }
    memory_.sessionAccess.remove(it.key());
    it = memory_.refreshTokens.erase(it);
  }
  memory_.accessTokens.removeIf([&email](const auto& entry) { return entry.value() == email; });
  for (const CodePurpose purpose : {CodePurpose::signIn, CodePurpose::passwordReset}) {
    memory_.codes.remove(codeKey(purpose, email));
  }
}

}  // namespace kestrix::fakes
