/*
 * Flattens an IosDeviceInfo into a QVariantMap, each field under its own name, with the hardware
 * identifier nested in a one-key "utsname" map.
 */
#include "platform/device/ios_device_info.h"

namespace kestrix::platform {

QVariantMap IosDeviceInfo::data() const {
  // machine appears only inside "utsname", never as a top-level key.
  return {
      {QStringLiteral("name"), name},
      {QStringLiteral("systemName"), systemName},
      {QStringLiteral("systemVersion"), systemVersion},
      {QStringLiteral("model"), model},
      {QStringLiteral("modelName"), modelName},
      {QStringLiteral("isPhysicalDevice"), isPhysicalDevice},
      {QStringLiteral("utsname"), QVariantMap{{QStringLiteral("machine"), machine}}},
  };
}

}  // namespace kestrix::platform
