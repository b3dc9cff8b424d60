#pragma once

#include <QString>
#include <QVariantMap>

namespace kestrix::platform {

// What the phone tells about itself.
struct IosDeviceInfo {
  QString name;           // the name the user gave the device
  QString systemName;     // "iOS"
  QString systemVersion;  // "17.5.1"
  QString model;          // "iPhone"
  QString machine;        // the hardware model identifier, "iPhone15,2"
  QString modelName;      // the marketing name of `machine`, "iPhone 14 Pro"
  bool isPhysicalDevice = true;

  // Every fact as one key/value map: the fields above under their names, the identifier
  // also as "utsname" -> {"machine": ...}.
  QVariantMap data() const;
};

}  // namespace kestrix::platform
