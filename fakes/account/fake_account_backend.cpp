#include "fakes/account/fake_account_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include "fakes/account/account_address.h"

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
  return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

QString randomHex(int bytes) {
  QByteArray data(bytes, Qt::Uninitialized);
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
  addRoutes();
}

QUrl FakeAccountBackend::originOn(quint16 port) { return FakeHttpServer::localUrl(port, QString()); }

void FakeAccountBackend::addRoutes() {
  const auto delayed = [this](auto handler) {
    return [this, handler](const RecordedHttpRequest& request) {
      Response response = handler(request);
      response.delay = answerDelay_;
      return response;
    };
  };
  const auto route = [this, delayed](const QByteArray& method, const char* path, auto handler) {
    server_.setRoute(method, QStringLiteral("/account") + QLatin1String(path), delayed(handler));
  };
  route("GET", "/vault/send-code",
        [this](const RecordedHttpRequest& r) { return sendCode(r, CodePurpose::signIn); });
  route("GET", "/vault/send-reset-password-code",
        [this](const RecordedHttpRequest& r) { return sendCode(r, CodePurpose::passwordReset); });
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
  server_.setFallback(delayed([this](const RecordedHttpRequest& request) {
    const std::optional<QString> email = request.method == "GET" ? checkedAddress(request.path) : std::nullopt;
    return email ? userExists(accountAddress(*email), request) : text(404, "no route");
  }));
}

FakeAccountUser& FakeAccountBackend::createUser(const QString& email) {
  const QString key = accountAddress(email);
  FakeAccountUser& user = users_[key];
  user.id = randomHex(12);
  user.email = key;
  user.createdAt = QDateTime::currentDateTimeUtc();
  return user;
}

void FakeAccountBackend::addUser(const QString& email, std::optional<QString> passwordHash) {
  createUser(email).passwordHash = std::move(passwordHash);
  emit stateChanged();
}

std::optional<FakeAccountUser> FakeAccountBackend::user(const QString& email) const {
  const auto found = users_.constFind(accountAddress(email));
  if (found == users_.cend()) return std::nullopt;
  return *found;
}

std::optional<QString> FakeAccountBackend::pendingCode(const QString& email, CodePurpose purpose) const {
  const auto found = codes_.constFind(codeKey(purpose, accountAddress(email)));
  if (found == codes_.cend()) return std::nullopt;
  return *found;
}

std::optional<QString> FakeAccountBackend::emailForAccessToken(const QString& accessToken) const {
  const auto found = accessTokens_.constFind(accessToken);
  if (found == accessTokens_.cend()) return std::nullopt;
  return *found;
}

void FakeAccountBackend::expireAccessTokens() {
  accessTokens_.clear();
  emit stateChanged();
}

void FakeAccountBackend::issueCode(const QString& email, CodePurpose purpose) {
  const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QChar(u'0'));
  codes_.insert(codeKey(purpose, email), code);
  if (codeSink_) codeSink_(email, code, purpose);
}

bool FakeAccountBackend::useCode(const QString& email, CodePurpose purpose, const QString& code,
                                 bool consume) {
  const QString key = codeKey(purpose, email);
  if (code.isEmpty() || codes_.value(key) != code) return false;
  if (consume) codes_.remove(key);
  return true;
}

Response FakeAccountBackend::signedIn(const QString& email) {
  const QString access = QStringLiteral("at-") + randomHex(16);
  const QString refresh = QStringLiteral("rt-") + randomHex(16);
  accessTokens_.insert(access, email);
  refreshTokens_.insert(refresh, email);
  sessionAccess_.insert(refresh, access);
  emit stateChanged();
  return json(200, {{"accessToken", access}, {"refreshToken", refresh}});
}

std::optional<QString> FakeAccountBackend::bearerEmail(const RecordedHttpRequest& request) const {
  const QString header = request.headers.value(u"Authorization").value_or(QString());
  if (!header.startsWith(QStringLiteral("Bearer "))) return std::nullopt;
  return emailForAccessToken(header.mid(7));
}

Response FakeAccountBackend::sendCode(const RecordedHttpRequest& request, CodePurpose purpose) {
  const QString email = accountAddress(queryValue(request, "email"));
  if (email.isEmpty()) return text(400, "email is required");
  if (purpose == CodePurpose::passwordReset && !users_.contains(email)) return text(404, "user not found");
  issueCode(email, purpose);
  return text(200, "true");
}

Response FakeAccountBackend::userExists(const QString& email, const RecordedHttpRequest& request) const {
  if (request.headers.value(u"Authorization") != QStringLiteral("Bearer ") + serviceToken_) {
    return text(401, "unauthorized");
  }
  return users_.contains(email) ? text(200, "true") : text(404, "false");
}

Response FakeAccountBackend::canLoginWithPassword(const RecordedHttpRequest& request) const {
  const auto found = users_.constFind(accountAddress(queryValue(request, "email")));
  const bool withPassword = found != users_.cend() && found->passwordHash.has_value();
  return text(200, withPassword ? "true" : "false");
}

Response FakeAccountBackend::verifyCode(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  if (!useCode(email, CodePurpose::signIn, queryValue(request, "code"), true)) {
    return text(404, "code not valid");
  }
  if (!users_.contains(email)) createUser(email);
  const QString sid = queryValue(request, "sid");
  if (!sid.isEmpty() && !users_[email].sids.contains(sid)) users_[email].sids.append(sid);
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
  const auto found = users_.constFind(email);
  if (found == users_.cend() || !found->passwordHash ||
      *found->passwordHash != queryValue(request, "password")) {
    return text(401, "invalid email or password");
  }
  return signedIn(email);
}

Response FakeAccountBackend::signUpPassword(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  const QString hash = queryValue(request, "password");
  if (email.isEmpty() || hash.isEmpty()) return text(401, "invalid email or password");
  if (users_.contains(email)) return json(400, {{"error", "email_already_in_use"}});
  addUser(email, hash);
  return signedIn(email);
}

Response FakeAccountBackend::resetPassword(const RecordedHttpRequest& request) {
  const QString email = accountAddress(queryValue(request, "email"));
  const QString hash = queryValue(request, "password");
  if (!users_.contains(email) || hash.isEmpty() ||
      !useCode(email, CodePurpose::passwordReset, queryValue(request, "code"), true)) {
    return text(401, "invalid code");
  }
  users_[email].passwordHash = hash;
  return signedIn(email);
}

Response FakeAccountBackend::refreshToken(const RecordedHttpRequest& request) {
  const QString token = queryValue(request, "token");
  const auto found = refreshTokens_.constFind(token);
  if (found == refreshTokens_.cend()) return text(401, "refresh token not valid");
  const QString email = *found;
  refreshTokens_.remove(token);
  accessTokens_.remove(sessionAccess_.take(token));
  return signedIn(email);
}

Response FakeAccountBackend::logout(const RecordedHttpRequest& request) {
  const QString header = request.headers.value(u"Authorization").value_or(QString());
  const QString access = header.mid(7);
  if (!header.startsWith(QStringLiteral("Bearer ")) || !accessTokens_.remove(access)) {
    return text(401, "unauthorized");
  }
  for (auto it = sessionAccess_.begin(); it != sessionAccess_.end();) {
    if (it.value() == access) {
      refreshTokens_.remove(it.key());
      it = sessionAccess_.erase(it);
    } else {
      ++it;
    }
  }
  emit stateChanged();
  return text(200, "true");
}

Response FakeAccountBackend::currentUser(const RecordedHttpRequest& request) const {
  const std::optional<QString> email = bearerEmail(request);
  if (!email) return text(401, "unauthorized");
  const auto found = users_.constFind(*email);
  if (found == users_.cend()) return text(404, "user not found");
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
  if (!users_.remove(*email)) return text(404, "user not found");
  forgetSessionsOf(*email);
  emit stateChanged();
  emit accountDeleted(*email);
  return text(200, "true");
}

void FakeAccountBackend::forgetSessionsOf(const QString& email) {
  for (auto it = refreshTokens_.begin(); it != refreshTokens_.end();) {
    if (it.value() != email) {
      ++it;
      continue;
    }
    sessionAccess_.remove(it.key());
    it = refreshTokens_.erase(it);
  }
  accessTokens_.removeIf([&email](const auto& entry) { return entry.value() == email; });
  for (const CodePurpose purpose : {CodePurpose::signIn, CodePurpose::passwordReset}) {
    codes_.remove(codeKey(purpose, email));
  }
}

}  // namespace kestrix::fakes
