/*
 * Reads the jailbreak setting of a device profile and converts answers to and from the names the
 * control command uses.
 */
#include "platform/jailbreak/jailbreak_device_profile.h"

#include <array>
#include <utility>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

// One table serves both directions, so a name and its answer cannot drift apart.
constexpr std::array<std::pair<JailbreakAnswer, const char*>, 4> kNames = {{
    {JailbreakAnswer::jailbroken, "yes"},
    {JailbreakAnswer::notJailbroken, "no"},
    {JailbreakAnswer::noAnswer, "none"},
    {JailbreakAnswer::failure, "fail"},
}};

}  // namespace

JailbreakDeviceProfile JailbreakDeviceProfile::fromJson(const QJsonObject& profile) {
  const auto key = QStringLiteral("jailbroken");
  // An absent key gives the default answer, not jailbroken.
  if (!profile.contains(key)) return {};
  const QJsonValue value = profile.value(key);
  if (value.isBool()) return {value.toBool() ? JailbreakAnswer::jailbroken : JailbreakAnswer::notJailbroken};
  if (value.isNull()) return {JailbreakAnswer::noAnswer};
  // toString() of a number, an array or an object is empty, so every value that is not a boolean,
  // null or the string "fail" reaches the throw.
  if (value.toString() == QLatin1String("fail")) return {JailbreakAnswer::failure};
  throw DeviceProfileError(key, QStringLiteral("is not true, false, null or \"fail\""));
}

std::optional<JailbreakAnswer> jailbreakAnswerNamed(const QString& name) {
  for (const auto& [answer, text] : kNames) {
    if (name == QLatin1String(text)) return answer;
  }
  return std::nullopt;
}

QString jailbreakAnswerName(JailbreakAnswer answer) {
  for (const auto& [candidate, text] : kNames) {
    if (candidate == answer) return QString::fromLatin1(text);
  }
  // Empty only for an answer that has no entry in the table.
  return {};
}

}  // namespace kestrix::platform
