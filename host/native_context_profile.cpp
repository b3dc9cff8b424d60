/*
 * Builds the analytics context of the simulated phone from the device profile, the window's size
 * and pixel ratio, the phone's connection, and this machine's locale and time zone. The device is
 * always reported as an Apple iOS device, and it carries an id only when collectDeviceId is set.
 */
#include "native_context_profile.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

namespace kestrix::host {
namespace {

// A stable identifier of this machine for the App, never the machine id itself.
QString deviceIdentifier(const platform::DeviceProfile& profile) {
  // Mixing in the package name gives each App package its own id on the same machine, and hashing
  // keeps the machine id itself out of the result.
  const QByteArray seed = QSysInfo::machineUniqueId() + '/' + profile.packageName.toUtf8();
  // The first 16 bytes of the SHA-256 hash fill the UUID's 128 bits, which are written in
  // upper-case 8-4-4-4-12 hex groups without braces.
  return QUuid::fromRfc4122(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).left(16))
      .toString(QUuid::WithoutBraces)
      .toUpper();
}

}  // namespace

analytics::NativeContext nativeContextFor(const platform::DeviceProfile& profile, QSize screen,
                                          double devicePixelRatio, platform::ConnectionKind connection,
                                          bool collectDeviceId) {
  analytics::NativeContext context;
  context.app = analytics::NativeContextApp{profile.buildNumber, profile.appName, profile.packageName,
                                            profile.appVersion};
  context.device.manufacturer = QStringLiteral("Apple");
  context.device.model = profile.modelId;
  context.device.name = profile.deviceName;
  context.device.type = QStringLiteral("ios");
  if (collectDeviceId) context.device.id = deviceIdentifier(profile);
  context.os = analytics::NativeContextOS{profile.systemName, profile.osVersion};
  context.screen = analytics::NativeContextScreen{screen.height(), screen.width(), devicePixelRatio};
  // Only Mobile or Wifi sets a flag; any other kind leaves both flags false, and the third field
  // stays unset.
  context.network = analytics::NativeContextNetwork{connection == platform::ConnectionKind::Mobile,
                                                    connection == platform::ConnectionKind::Wifi, std::nullopt};
  // The system name uses an underscore, so en_US becomes en-US.
  context.locale = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
  context.timezone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
  return context;
}

}  // namespace kestrix::host
