#include "kestrix_core/device_check/jailbreak_scanner.h"

#include <QPointer>

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::core {

JailbreakScanner::JailbreakScanner(platform::JailbreakDetector& detector, QObject* parent)
    : QObject(parent), detector_(detector) {}

QCoro::Task<bool> JailbreakScanner::startScan() {
  QPointer<JailbreakScanner> self(this);
  const std::optional<bool> answer = co_await detector_.isJailbroken();
  const bool jailbroken = answer.value_or(true);
  if (!self) co_return jailbroken;
  isJailbroken_ = jailbroken;
  emit status(jailbroken);
  co_return jailbroken;
}

QCoro::Task<> JailbreakScanner::startScanWithEvent() {
  const bool jailbroken = co_await startScan();
  platform::trackEvent(jailbroken ? QStringLiteral("DeviceJailbroken") : QStringLiteral("DeviceNotJailbroken"),
                       nlohmann::ordered_json());
}

}  // namespace kestrix::core
