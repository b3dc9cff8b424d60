#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include "platform/jailbreak/jailbreak_detector.h"

namespace kestrix::core {

// The jailbreak check: asks the device's own check and keeps its last answer (false until
// the first). Every completed check emits status(answer). Lives on the UI thread; the
// detector outlives it.
class JailbreakScanner : public QObject {
  Q_OBJECT

 public:
  explicit JailbreakScanner(platform::JailbreakDetector& detector, QObject* parent = nullptr);

  bool isJailbroken() const { return isJailbroken_; }

  // Asks the device; no answer counts as jailbroken. Stores the answer, emits it, returns it.
  // A failing check throws and changes nothing (no value, no event).
  QCoro::Task<bool> startScan();
  // startScan(), then the event "DeviceJailbroken" or "DeviceNotJailbroken".
  QCoro::Task<> startScanWithEvent();

 signals:
  void status(bool jailbroken);

 private:
  platform::JailbreakDetector& detector_;
  bool isJailbroken_ = false;
};

}  // namespace kestrix::core
