#pragma once

#include <QString>
#include <optional>

#include "platform/state/cubit.h"

namespace kestrix::core {
class AccountRepository;
}

namespace kestrix::mobile::login {

// The state of LoginCubit: nothing (not the sign-in flow's state family).
struct LoginState {
  bool operator==(const LoginState&) const = default;
};

// Answers the signed-in account's name; created on first use by the app's services.
class LoginCubit : public platform::Cubit<LoginState> {
  Q_OBJECT

 public:
  // `repository` must outlive this holder.
  explicit LoginCubit(core::AccountRepository& repository, QObject* parent = nullptr);

  // The name of the stored account record; none without a record.
  std::optional<QString> name() const;

 private:
  core::AccountRepository& repository_;
};

}  // namespace kestrix::mobile::login
