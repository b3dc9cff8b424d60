#pragma once

#include <QString>

#include "kestrix_mobile/app/app_bloc_state.h"
#include "platform/async/broadcast.h"
#include "platform/state/hydrated.h"

namespace kestrix::core {
class AccountRepository;
}

namespace kestrix::mobile {

// The persisted authentication status of the app: restored from its snapshot "AppBloc",
// then following the account repository's status stream, repeats filtered out.
class AppBloc : public platform::HydratedBloc<AuthenticationStatusChanged, AppBlocState> {
  Q_OBJECT
  Q_PROPERTY(QString statusName READ statusName NOTIFY stateChanged)
 public:
  using Base = platform::HydratedBloc<AuthenticationStatusChanged, AppBlocState>;
  static constexpr auto kStorageName = "AppBloc";

  explicit AppBloc(core::AccountRepository& accountRepository, platform::SnapshotStore* store = nullptr);

  // The member name of the status ("authenticated"), which is also its route name.
  QString statusName() const;

  // Stops following the repository, disposes it, then closes.
  void close() override;

 protected:
  QCoro::Task<> onEvent(AuthenticationStatusChanged event) override;

 private:
  core::AccountRepository& accountRepository_;
  platform::Subscription statusSubscription_;
};

// The member name of a status: "unauthenticated", "authenticating", ...
QString authStatusName(core::AuthStatus status);

}  // namespace kestrix::mobile
