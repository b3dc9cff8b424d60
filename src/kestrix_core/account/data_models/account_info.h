#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// The signed-in user's account record at the account backend ("/users/current").
struct AccountInfo {
  QString id;  // "_id"
  std::optional<QDateTime> createdAt;
  QStringList emails;  // the first is the account e-mail
  std::optional<QString> familyName;
  std::optional<QString> givenName;
  std::optional<QString> customerIoId;
  bool isImported = false;
  QString name;
  QString nickname;
  QStringList sids;
  std::optional<QDateTime> updatedAt;
  std::optional<bool> markedForDeletion;
  std::optional<QDateTime> markedForDeletionAt;

  // The first of `emails`; throws std::out_of_range when there is none.
  QString email() const;

  // Required keys: "_id", "emails", "isImported", "name", "nickname", "sids". A missing
  // required key, a value of the wrong kind or a timestamp that is not ISO-8601 text
  // throws (TypeException, FormatException); keys not listed here are ignored.
  static AccountInfo fromJson(const nlohmann::ordered_json& json);
  // Every key in declaration order, null for absent values.
  nlohmann::ordered_json toJson() const;

  bool operator==(const AccountInfo&) const = default;
};

}  // namespace kestrix::core
