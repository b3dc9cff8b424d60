#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::platform {

// A value of the device profile that a device service cannot use. Every reader of the
// profile throws it, so a refusal reads one way, the key and then why:
// "jailbroken" is not true, false, null or "fail".
class DeviceProfileError : public std::invalid_argument {
 public:
  DeviceProfileError(const QString& key, const QString& why)
      : std::invalid_argument((u'"' + key + QStringLiteral("\" ") + why).toStdString()) {}
};

}  // namespace kestrix::platform
