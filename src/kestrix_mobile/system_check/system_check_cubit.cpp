#include "kestrix_mobile/system_check/system_check_cubit.h"

#include "kestrix_core/device_check/device_check_repo.h"
#include "kestrix_core/device_check/os_version_order.h"

namespace kestrix::mobile {

SystemCheckCubit::SystemCheckCubit(core::JailbreakScanner& jailbreakScanner, core::OsUpdateScanner& osUpdateScanner,
                                   core::DeviceCheckRepo& repo, QObject* parent)
    : Cubit(SystemCheckState{}, parent),
      jailbreakScanner_(jailbreakScanner),
      osUpdateScanner_(osUpdateScanner),
      repo_(repo) {
  setEmitsEqualStates(true);
  repo_.listenScore(this, [this](double) { emitState(SystemCheckState{}); });
}

bool SystemCheckCubit::needUpdateOs() const { return osUpdateScanner_.needUpdateOs(); }
bool SystemCheckCubit::isJailbroken() const { return jailbreakScanner_.isJailbroken(); }
QString SystemCheckCubit::newVersion() const { return osUpdateScanner_.newVersion(); }
QString SystemCheckCubit::currentVersion() const { return osUpdateScanner_.currentVersion(); }
int SystemCheckCubit::getIssuesCount() const {
  // A check that could not be done is no issue (nor a clean result): its tile says so.
  return (osUpdateScanner_.updateDue() == true ? 1 : 0) + (jailbreakScanner_.finding() == true ? 1 : 0);
}
bool SystemCheckCubit::osCheckFailed() const { return osUpdateScanner_.lastCheckFailed(); }
bool SystemCheckCubit::jailbreakCheckFailed() const { return jailbreakScanner_.lastCheckFailed(); }
bool SystemCheckCubit::firstChecksPending() const {
  return !osUpdateScanner_.hasChecked() || !jailbreakScanner_.hasChecked();
}
bool SystemCheckCubit::safeFromJailbreaks() const { return isJailbreakSafeVersion(currentVersion()); }

bool SystemCheckCubit::isJailbreakSafeVersion(const QString& version) {
  // 17 or later: the major part decides, in the order of the OS-update check (a major of
  // any length, one that is not a number counting as 0).
  return !core::isNewerOsVersion(QStringLiteral("17"), version);
}

QCoro::Task<> SystemCheckCubit::scan() { return repo_.scan(); }

}  // namespace kestrix::mobile
