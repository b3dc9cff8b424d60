/*
 * Builds the process's HardwareProvider. create returns the cached provider when there is one;
 * otherwise it joins or starts the build held in building_ and caches its result.
 */
#include "kestrix_core/device/hardware_provider_factory.h"

namespace kestrix::core {
namespace {

// Takes sources by value, so the coroutine frame owns its copy while suspended. The awaits run in
// order, package facts before the device record.
QCoro::Task<std::shared_ptr<HardwareProvider>> build(HardwareSources sources) {
  platform::PackageInfo packageInfo = co_await sources.packageInfo->packageInfo();
  platform::IosDeviceInfo iosInfo = co_await sources.deviceInfo->iosInfo();
  auto resolver = std::make_shared<CountryResolver>(
      std::make_shared<MaxMindNetworkDataResolver>(sources.http, sources.geo));
  co_return std::make_shared<HardwareProvider>(
      std::move(packageInfo), DeviceInfo::fromIosInfo(std::move(iosInfo)), std::move(resolver));
}

}  // namespace

QCoro::Task<std::shared_ptr<HardwareProvider>> HardwareProviderFactory::create() {
  std::shared_ptr<HardwareProvider> provider = provider_;
  if (provider) co_return provider;
  // Concurrent callers share the build in building_. If the awaited build throws, provider_ stays
  // empty and the next call builds again.
  QCoro::Task<std::shared_ptr<HardwareProvider>> building = building_.run([this] { return build(sources_); });
  provider = co_await std::move(building);
  provider_ = provider;
  co_return provider;
}

}  // namespace kestrix::core
