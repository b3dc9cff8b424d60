/*
 * Reads the installed URL schemes from a device profile's JSON. An absent key keeps an empty set;
 * anything other than an array of valid scheme names throws one DeviceProfileError for the key.
 */
#include "platform/url_launcher/url_launcher_device_profile.h"

#include <QJsonArray>
#include <QRegularExpression>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

const QLatin1String kKey("installedUrlSchemes");

// A scheme as URLs spell it: a letter, then letters, digits, "+", "-" or ".".
bool isSchemeName(const QJsonValue& value) {
  // Static, so the pattern is compiled once and reused for every element; "ms-teams" and "a+b.c"
  // match, while "1app" and "mail:" do not.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
  return value.isString() && scheme.match(value.toString()).hasMatch();
}

}  // namespace

UrlLauncherDeviceProfile UrlLauncherDeviceProfile::fromJson(const QJsonObject& json) {
  UrlLauncherDeviceProfile profile;
  const QJsonValue schemes = json.value(kKey);
  if (schemes.isUndefined()) return profile;
  // A single factory, so every failing case throws the same message.
  const auto unusable = [] {
    return DeviceProfileError(kKey,
                              QStringLiteral("is not an array of URL scheme names (as [\"whatsapp\", \"mailto\"])"));
  };
  if (!schemes.isArray()) throw unusable();
  for (const QJsonValue& scheme : schemes.toArray()) {
    // One bad element rejects the whole array, while an empty array is accepted; names that differ
    // only in case collapse into one lower-case entry.
    if (!isSchemeName(scheme)) throw unusable();
    profile.installedSchemes.insert(scheme.toString().toLower());
  }
  return profile;
}

}  // namespace kestrix::platform
