/*
 * Builds DeviceFacts from the shared HardwareProvider: the app version comes from the provider,
 * and the system name, system version and machine come from its iOS device record.
 */
#include "kestrix_core/account/helpers/device_facts.h"

#include "kestrix_core/device/hardware_provider.h"

namespace kestrix::core {

QCoro::Task<DeviceFacts> hardwareDeviceFacts() {
  const std::shared_ptr<HardwareProvider> hardware = co_await HardwareProvider::create();
  const platform::IosDeviceInfo& device = hardware->deviceInfo().iosInfo;
  DeviceFacts facts{.appVersion = hardware->appVersion(),
                    .systemName = device.systemName,
                    .systemVersion = device.systemVersion,
                    .machine = device.machine};
  co_return facts;
}

}  // namespace kestrix::core
