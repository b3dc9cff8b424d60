#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/system_check/system_check_state.h"
#include "platform/state/cubit.h"

namespace kestrix::core {
class DeviceCheckRepo;
class JailbreakScanner;
class OsUpdateScanner;
}  // namespace kestrix::core

namespace kestrix::mobile {

// The system check's state holder: a new state on every score event of the device-check
// repository (one per completed check and the scan's own); the reads ask the scanners at call
// time. The scanners and the repository outlive it.
class SystemCheckCubit : public platform::Cubit<SystemCheckState> {
  Q_OBJECT
  Q_PROPERTY(bool needUpdateOs READ needUpdateOs NOTIFY stateChanged)
  Q_PROPERTY(bool jailbroken READ isJailbroken NOTIFY stateChanged)
  Q_PROPERTY(QString newVersion READ newVersion NOTIFY stateChanged)
  Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY stateChanged)
  Q_PROPERTY(int issuesCount READ getIssuesCount NOTIFY stateChanged)
  Q_PROPERTY(bool osCheckFailed READ osCheckFailed NOTIFY stateChanged)
  Q_PROPERTY(bool jailbreakCheckFailed READ jailbreakCheckFailed NOTIFY stateChanged)
  Q_PROPERTY(bool anyCheckFailed READ anyCheckFailed NOTIFY stateChanged)
  Q_PROPERTY(bool safeFromJailbreaks READ safeFromJailbreaks NOTIFY stateChanged)

 public:
  SystemCheckCubit(core::JailbreakScanner& jailbreakScanner, core::OsUpdateScanner& osUpdateScanner,
                   core::DeviceCheckRepo& repo, QObject* parent = nullptr);

  bool needUpdateOs() const;
  bool isJailbroken() const;
  QString newVersion() const;
  QString currentVersion() const;
  // 1 for an update due plus 1 for a jailbroken device, each by its last check that could
  // be done.
  int getIssuesCount() const;
  // The last OS-update check could not read the latest version.
  bool osCheckFailed() const;
  // The last jailbreak check could not be done: whether the device is jailbroken is unknown.
  bool jailbreakCheckFailed() const;
  // Either check could not be done: the page offers to scan again.
  bool anyCheckFailed() const { return osCheckFailed() || jailbreakCheckFailed(); }
  // A check has not ended yet since the start (the first checks run then): nothing is known
  // of what it checks.
  bool firstChecksPending() const;
  // The device's OS is one well protected from jailbreaks (see isJailbreakSafeVersion).
  bool safeFromJailbreaks() const;

  // Whether `version` starts with a whole number of 17 or more (the part before the first ".").
  static bool isJailbreakSafeVersion(const QString& version);

  // The repository's scan.
  QCoro::Task<> scan();

 private:
  core::JailbreakScanner& jailbreakScanner_;
  core::OsUpdateScanner& osUpdateScanner_;
  core::DeviceCheckRepo& repo_;
};

}  // namespace kestrix::mobile
