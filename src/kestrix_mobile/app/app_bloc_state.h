#pragma once

#include <QJsonObject>

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"

namespace kestrix::mobile {

// The state of AppBloc: the account status. Its snapshot is {"statusIndex": <index>}.
struct AppBlocState {
  core::AuthStatus status = core::AuthStatus::unauthenticated;

  bool operator==(const AppBlocState&) const = default;

  QJsonObject toJson() const;
  // Throws when "statusIndex" is missing, not an integer or outside 0-3.
  static AppBlocState fromJson(const QJsonObject& json);
};

// The event of AppBloc: the account repository reported a status.
struct AuthenticationStatusChanged {
  core::AuthStatus status;
};

}  // namespace kestrix::mobile
