// The backend's users and sessions as a JSON object, so they can outlive the process:
// {"users": [{"id", "email", "passwordHash" (absent for code-only accounts), "createdAt",
// "sids"}], "sessions": [{"email", "refreshToken", "accessToken" (absent once expired)}]}.
#include <QJsonArray>

#include "fakes/account/account_address.h"
#include "fakes/account/fake_account_backend.h"
#include "fakes/kept_state_fault.h"

namespace kestrix::fakes {

// Users are written in QHash order, which can change between writes. passwordHash is left out when
// unset, so a code-only account comes back without one.
QJsonObject FakeAccountBackend::state() const {
  QJsonArray users;
  for (const FakeAccountUser& user : memory_.users) {
    QJsonObject entry{{"id", user.id},
                      {"email", user.email},
                      {"createdAt", user.createdAt.toString(Qt::ISODateWithMs)},
                      {"sids", QJsonArray::fromStringList(user.sids)}};
    if (user.passwordHash) entry.insert("passwordHash", *user.passwordHash);
    users.append(entry);
  }
  QJsonArray sessions;
  // Sessions are listed from refreshTokens, so a session whose access token was expired or rotated
  // is written with only its e-mail and refresh token.
  for (auto it = memory_.refreshTokens.cbegin(); it != memory_.refreshTokens.cend(); ++it) {
    QJsonObject entry{{"email", it.value()}, {"refreshToken", it.key()}};
    const QString access = memory_.sessionAccess.value(it.key());
    if (memory_.accessTokens.contains(access)) entry.insert("accessToken", access);
    sessions.append(entry);
  }
  return {{"users", users}, {"sessions", sessions}};
}

std::optional<QString> FakeAccountBackend::stateFault(const QJsonObject& state) {
  // Checks the shape in the order restoreState() reads it, and stops at the first fault, naming
  // its place, for example "sessions[2]".
  if (auto fault = keptArrayFault(state, {"users", "sessions"})) return fault;
  const QJsonArray users = state.value("users").toArray();
  for (qsizetype i = 0; i < users.size(); ++i) {
    const QString where = QStringLiteral("users[%1]").arg(i);
    if (!users[i].isObject()) return where + QStringLiteral(" is not an object");
    const QJsonObject user = users[i].toObject();
    if (auto fault = keptTextFault(user, {"email", "id", "createdAt"}, {"passwordHash"}, where)) return fault;
    if (auto fault = keptArrayFault(user, {"sids"}, where)) return fault;
    for (const QJsonValue& sid : user.value("sids").toArray()) {
      if (!sid.isString()) return where + QStringLiteral(".sids holds what is not a text");
    }
  }
  const QJsonArray sessions = state.value("sessions").toArray();
  for (qsizetype i = 0; i < sessions.size(); ++i) {
    const QString where = QStringLiteral("sessions[%1]").arg(i);
    if (!sessions[i].isObject()) return where + QStringLiteral(" is not an object");
    if (auto fault = keptTextFault(sessions[i].toObject(), {"email", "refreshToken"}, {"accessToken"}, where)) {
      return fault;
    }
  }
  return std::nullopt;
}

// Adds to memory_ rather than replacing it, and writes memory_ directly instead of through
// changes_, so restoring is not a change in itself. A user already held at the same address has
// its id and creation time renewed by createUser().
void FakeAccountBackend::restoreState(const QJsonObject& state) {
  for (const QJsonValue& value : state.value("users").toArray()) {
    const QJsonObject entry = value.toObject();
    const QString email = entry.value("email").toString();
    if (email.isEmpty()) continue;
    FakeAccountUser& user = createUser(email);
    // A missing id keeps the random one that createUser() just gave.
    user.id = entry.value("id").toString(user.id);
    user.createdAt = QDateTime::fromString(entry.value("createdAt").toString(), Qt::ISODateWithMs);
    // A createdAt that cannot be read falls back to the current time.
    if (!user.createdAt.isValid()) user.createdAt = QDateTime::currentDateTimeUtc();
    // Tested with contains(), so an absent hash stays nullopt while an empty one is kept as a
    // hash.
    if (entry.contains("passwordHash")) user.passwordHash = entry.value("passwordHash").toString();
    // The sids are appended to whatever sids the entry already held.
    for (const QJsonValue& sid : entry.value("sids").toArray()) user.sids.append(sid.toString());
  }
  for (const QJsonValue& value : state.value("sessions").toArray()) {
    const QJsonObject entry = value.toObject();
    const QString email = accountAddress(entry.value("email").toString());
    const QString refresh = entry.value("refreshToken").toString();
    // A session with an address and a refresh token but no access token is kept refresh-only, so
    // it can still be refreshed.
    if (email.isEmpty() || refresh.isEmpty()) continue;
    memory_.refreshTokens.insert(refresh, email);
    const QString access = entry.value("accessToken").toString();
    if (access.isEmpty()) continue;
    memory_.accessTokens.insert(access, email);
    memory_.sessionAccess.insert(refresh, access);
  }
}

}  // namespace kestrix::fakes
