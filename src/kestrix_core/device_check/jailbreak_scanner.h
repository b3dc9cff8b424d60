#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device_check/check_finding.h"
#include "platform/jailbreak/jailbreak_detector.h"

namespace kestrix::core {

// The jailbreak check: asks the device's own check and keeps its last answer (false until
// the first). Every completed check emits status(answer); a check that fails or gets no
// answer emits checkFailed() and is remembered until the next check answers. Lives on the UI thread; the
// detector outlives it.
class JailbreakScanner : public QObject {
  Q_OBJECT

 public:
  explicit JailbreakScanner(platform::JailbreakDetector& detector, QObject* parent = nullptr);

  bool isJailbroken() const { return isJailbroken_; }
  // Whether a check has ended, answered or not: until then nothing is known of the device.
  bool hasChecked() const { return hasChecked_; }
  // Whether the last check could not be done: the answer is then unknown (isJailbroken keeps
  // the one before, which is no verdict on the device now).
  bool lastCheckFailed() const { return lastCheckFailed_; }
  // Whether the device is jailbroken, nothing while the last check could not be done.
  CheckFinding finding() const { return lastCheckFailed_ ? CheckFinding{} : CheckFinding{isJailbroken_}; }

  // Asks the device. Stores the answer, emits it, returns it. A check that fails or gets no
  // answer could not be done: it reports the failure (breadcrumb "jailbreak check"), keeps the
  // answer, sends no status value and no event, marks lastCheckFailed, emits checkFailed()
  // and throws CheckNotDoneException.
  QCoro::Task<bool> startScan();
  // startScan(), then the event "DeviceJailbroken" or "DeviceNotJailbroken".
  QCoro::Task<> startScanWithEvent();

 signals:
  void status(bool jailbroken);
  void checkFailed();

 private:
  platform::JailbreakDetector& detector_;
  bool isJailbroken_ = false;
  bool lastCheckFailed_ = false;
  bool hasChecked_ = false;
};

}  // namespace kestrix::core
