#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix::fakes {

// A user of the fake account backend.
struct FakeAccountUser {
  QString id;
  QString email;  // trimmed and lower-case
  // The password hash the app sent at sign-up or reset; none for code-only accounts.
  std::optional<QString> passwordHash;
  QDateTime createdAt;
  QStringList sids;
};

}  // namespace kestrix::fakes
