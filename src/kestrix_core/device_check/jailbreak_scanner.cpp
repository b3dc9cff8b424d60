/*
 * Runs the jailbreak check as a coroutine on the detector the scanner borrows. startScan awaits
 * the detector's answer and treats an empty answer the same as an exception: either way it records
 * the failure and throws CheckNotDoneException, and otherwise it stores and emits the answer.
 * startScanWithEvent adds the analytics event on top, so a failed check throws out of it before
 * any event is sent.
 */
#include "kestrix_core/device_check/jailbreak_scanner.h"

#include <QPointer>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/check_not_done_exception.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::core {

JailbreakScanner::JailbreakScanner(platform::JailbreakDetector& detector, QObject* parent)
    : QObject(parent), detector_(detector) {}

QCoro::Task<bool> JailbreakScanner::startScan() {
  // A guarded pointer, because the scanner may be destroyed while the detector's call is
  // suspended; members and signals are touched only while it still lives.
  QPointer<JailbreakScanner> self(this);
  std::optional<bool> answer;
  try {
    const std::optional<bool> reply = co_await detector_.isJailbroken();
    answer = reply;
    // Throwing here sends the no-answer case through the same catch block as a detector error.
    if (!answer) throw std::runtime_error("The device gave no answer to the jailbreak check");
  } catch (...) {
    // The check reports its own failure; callers learn only that it could not be done.
    captureException(std::current_exception(), QStringLiteral("jailbreak check"));
    if (self) {
      hasChecked_ = true;
      lastCheckFailed_ = true;
      emit checkFailed();
    }
    // Thrown even when the scanner is gone, so the awaiting caller always learns of the failure.
    throw CheckNotDoneException("The jailbreak check could not be done");
  }
  const bool jailbroken = *answer;
  // With the scanner gone, the answer still reaches the caller but nothing is stored or emitted.
  if (!self) co_return jailbroken;
  hasChecked_ = true;
  isJailbroken_ = jailbroken;
  lastCheckFailed_ = false;
  emit status(jailbroken);
  co_return jailbroken;
}

QCoro::Task<> JailbreakScanner::startScanWithEvent() {
  const bool jailbroken = co_await startScan();
  platform::trackEvent(jailbroken ? QStringLiteral("DeviceJailbroken") : QStringLiteral("DeviceNotJailbroken"),
                       nlohmann::ordered_json());
}

}  // namespace kestrix::core
