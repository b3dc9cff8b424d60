/*
 * Reads the account name from the repository on every call, keeping none of it in the state.
 */
#include "kestrix_mobile/login/cubit/login_cubit.h"

#include "kestrix_core/account/account_repository/account_repository.h"

namespace kestrix::mobile::login {

LoginCubit::LoginCubit(core::AccountRepository& repository, QObject* parent)
    : Cubit(LoginState{}, parent), repository_(repository) {}

std::optional<QString> LoginCubit::name() const {
  // Fetched on each call, not cached here.
  const auto info = repository_.getAccountInfo();
  if (!info) return std::nullopt;
  return info->name;
}

}  // namespace kestrix::mobile::login
