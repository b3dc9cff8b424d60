/*
 * Copies the held profile's device fields into an IosDeviceInfo. modelId fills machine and,
 * through iosModelName(), modelName too.
 */
#include "platform/device/profile_device_info_service.h"

#include "platform/device/ios_model_name.h"

namespace kestrix::platform {

QCoro::Task<IosDeviceInfo> ProfileDeviceInfoService::iosInfo() {
  IosDeviceInfo info;
  info.name = profile_.deviceName;
  info.systemName = profile_.systemName;
  info.systemVersion = profile_.osVersion;
  info.model = profile_.model;
  info.machine = profile_.modelId;
  info.modelName = iosModelName(profile_.modelId);
  info.isPhysicalDevice = profile_.isPhysicalDevice;
  // The coroutine has no co_await; it never waits on anything.
  co_return info;
}

}  // namespace kestrix::platform
