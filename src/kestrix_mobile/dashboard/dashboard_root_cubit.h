#pragma once

#include "kestrix_mobile/dashboard/dashboard_root_state.h"
#include "platform/state/cubit.h"

namespace kestrix::core {
class AccountRepository;
}

namespace kestrix::mobile {

// The tab the dashboard's root page shows, one holder for the whole process (so the tab
// survives leaving the root page). It starts on `areas`; the bottom bar and other features
// set its state directly. The tab belongs to a signed-in session: once it follows the
// account, every status but "authenticated" (signed out, account deleted, signing in) puts it
// back on `areas`, so the next sign-in opens on Home.
class DashboardRootCubit : public platform::Cubit<DashboardRootState> {
  Q_OBJECT
  // A DashboardRootState.QmlValue.
  Q_PROPERTY(int state READ stateValue NOTIFY stateChanged)
  // The name the root page registers its navigator under: the one push actions look for.
  Q_PROPERTY(QString navigatorName READ navigatorName CONSTANT)

 public:
  explicit DashboardRootCubit(QObject* parent = nullptr);

  using Cubit::emitState;

  int stateValue() const { return int(state()); }
  // From now on, until this holder goes; the account outlives it.
  void followAccount(core::AccountRepository& account);
  static QString navigatorName();
};

}  // namespace kestrix::mobile
