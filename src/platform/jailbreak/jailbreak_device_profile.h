#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kestrix::platform {

// What the simulated device answers to the jailbreak check.
enum class JailbreakAnswer { jailbroken, notJailbroken, noAnswer, failure };

// The jailbreak part of the device profile: "jailbroken" is true, false, null (the device
// gives no answer) or "fail" (the check fails); absent, the device is not jailbroken. Any
// other value throws std::invalid_argument naming the key.
struct JailbreakDeviceProfile {
  JailbreakAnswer answer = JailbreakAnswer::notJailbroken;

  static JailbreakDeviceProfile fromJson(const QJsonObject& profile);
};

// The names the control command takes and prints: "yes", "no", "none", "fail".
std::optional<JailbreakAnswer> jailbreakAnswerNamed(const QString& name);
QString jailbreakAnswerName(JailbreakAnswer answer);

}  // namespace kestrix::platform
