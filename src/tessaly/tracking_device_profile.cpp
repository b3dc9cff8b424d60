/*
 * Builds a TrackingDeviceProfile from JSON one key at a time. Each present key is validated and
 * replaces its default, and absent keys keep theirs. Keys are checked in a fixed order, so the
 * first unusable value throws DeviceProfileError naming that key. machineIdPath is also checked
 * against the file it names at load time.
 */
#include "tessaly/tracking_device_profile.h"

#include <stdexcept>

#include "platform/device/device_profile_error.h"
#include "tessaly/machine_id_file.h"

namespace kestrix::tessaly {
namespace {

using platform::DeviceProfileError;

// Only these four exact, case-sensitive names pass. A non-string value reads as empty text and so
// throws too.
TrackingAuthorizationStatus statusFrom(const QJsonValue& value, const char* key) {
  const QString name = value.toString();
  if (name == QLatin1String("notDetermined")) return TrackingAuthorizationStatus::notDetermined;
  if (name == QLatin1String("restricted")) return TrackingAuthorizationStatus::restricted;
  if (name == QLatin1String("denied")) return TrackingAuthorizationStatus::denied;
  if (name == QLatin1String("authorized")) return TrackingAuthorizationStatus::authorized;
  throw DeviceProfileError(QLatin1String(key),
                           QStringLiteral("is not \"notDetermined\", \"restricted\", \"denied\" or \"authorized\""));
}

QString textFrom(const QJsonValue& value, const char* key) {
  // Both a number such as 42 and an empty string throw.
  if (!value.isString() || value.toString().isEmpty()) {
    throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not a text of one character or more"));
  }
  return value.toString();
}

// The all-zero UUID's text, with or without braces.
bool isNullUuidText(const QString& text) {
  // Built from QUuid's own rendering, so it matches exactly what fromString reads as the null
  // UUID.
  const QString zero = QUuid().toString(QUuid::WithoutBraces);
  return text == zero || text == u'{' + zero + u'}';
}

}  // namespace

TrackingDeviceProfile TrackingDeviceProfile::fromJson(const QJsonObject& json) {
  TrackingDeviceProfile profile;
  if (json.contains(QLatin1String("trackingStatus"))) {
    profile.trackingStatus =
        statusFrom(json.value(QLatin1String("trackingStatus")), "trackingStatus");
  }
  if (json.contains(QLatin1String("promptAnswer"))) {
    profile.promptAnswer = statusFrom(json.value(QLatin1String("promptAnswer")), "promptAnswer");
    // "restricted" and "notDetermined" pass statusFrom but are refused here, since a prompt is
    // answered only by allowing or denying.
    if (profile.promptAnswer != TrackingAuthorizationStatus::authorized &&
        profile.promptAnswer != TrackingAuthorizationStatus::denied) {
      throw DeviceProfileError(QStringLiteral("promptAnswer"), QStringLiteral("is not \"authorized\" or \"denied\""));
    }
  }
  if (json.contains(QLatin1String("advertisingIdentifier"))) {
    const QString text = textFrom(json.value(QLatin1String("advertisingIdentifier")), "advertisingIdentifier");
    const QUuid id = QUuid::fromString(text);
    // Text that is no UUID reads as the all-zero one, which is a UUID itself: what a phone
    // reports when tracking is not allowed.
    if (id.isNull() && !isNullUuidText(text)) {
      // Text fromString cannot parse throws here, while the null UUID's own text is kept.
      throw DeviceProfileError(QStringLiteral("advertisingIdentifier"), QStringLiteral("is not a UUID"));
    }
    // Stored even when null, so the profile has a present, null identifier rather than none.
    profile.advertisingIdentifier = id;
  }
  if (json.contains(QLatin1String("productIdentifier"))) {
    profile.productIdentifier =
        textFrom(json.value(QLatin1String("productIdentifier")), "productIdentifier");
  }
  if (json.contains(QLatin1String("machineIdPath"))) {
    profile.machineIdPath = textFrom(json.value(QLatin1String("machineIdPath")), "machineIdPath");
    try {
      // Checked now, so a folder or a file holding something else fails the profile at load. A
      // missing or blank file returns nullopt, is accepted, and leaves the vendor identifier none.
      readMachineId(profile.machineIdPath);
    } catch (const std::invalid_argument& notOne) {
      // The message reads, for example, "names a folder".
      throw DeviceProfileError(QStringLiteral("machineIdPath"),
                               QStringLiteral("names ") + QString::fromUtf8(notOne.what()));
    }
  }
  return profile;
}

}  // namespace kestrix::tessaly
