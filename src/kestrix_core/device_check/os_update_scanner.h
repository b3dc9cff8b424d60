#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device_check/check_finding.h"

namespace kestrix::core {

class HardwareProvider;

// The OS-update check: looks the phone model up in IosSupportArticles, fetches the latest
// version published for it and decides whether it is newer than the device's. Results
// start as "no update due" with the device's own version and change only when a check
// completes; every completed check emits status(needUpdateOs). Lives on the UI thread.
class OsUpdateScanner : public QObject {
  Q_OBJECT

 public:
  // The latest version text of a support article; nothing when it could not be read (the
  // fetch reports its own failure).
  using LatestVersionFetch = std::function<QCoro::Task<std::optional<QString>>(QString articleId)>;
  static constexpr char kUnknownVersion[] = "1.0.0";

  OsUpdateScanner(const HardwareProvider& hardware, LatestVersionFetch fetchLatestVersion, QObject* parent = nullptr);

  // The device's OS version, read once.
  const QString& currentVersion() const { return currentVersion_; }
  bool needUpdateOs() const { return needUpdateOs_; }
  // Whether a check has ended (also one that could not read the latest version, and one of a
  // model outside the table): until then nothing is known of the OS.
  bool hasChecked() const { return hasChecked_; }
  const QString& newVersion() const { return newVersion_; }
  // Whether the last completed check could not read the latest version: newVersion is then
  // kUnknownVersion and needUpdateOs keeps the answer before it (no verdict either way).
  bool lastCheckFailed() const { return lastCheckFailed_; }
  // Whether an update is due, nothing while the last check could not read the latest version.
  CheckFinding updateDue() const { return lastCheckFailed_ ? CheckFinding{} : CheckFinding{needUpdateOs_}; }

  // A model outside the table sends "UnsupportedOsUpdateDevice" {"machineName"} and fetches
  // nothing (the results stay); otherwise the fetched version (kUnknownVersion when it
  // could not be read) becomes newVersion and, when read, decides needUpdateOs. Emits and
  // returns needUpdateOs.
  QCoro::Task<bool> startScan();
  // startScan(), then "OperationSystemUpdateStatus" {"needUpdate", "newVersion", "currentVersion"}.
  QCoro::Task<> startScanWithEvent();

 signals:
  void status(bool needUpdateOs);

 private:
  QString machine_;
  QString currentVersion_;
  LatestVersionFetch fetchLatestVersion_;
  bool needUpdateOs_ = false;
  QString newVersion_;
  bool lastCheckFailed_ = false;
  bool hasChecked_ = false;
};

}  // namespace kestrix::core
