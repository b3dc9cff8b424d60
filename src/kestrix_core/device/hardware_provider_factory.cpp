#include "kestrix_core/device/hardware_provider_factory.h"

namespace kestrix::core {
namespace {

QCoro::Task<std::shared_ptr<HardwareProvider>> build(HardwareSources sources,
                                                     std::shared_ptr<bool> failed) {
  try {
    platform::PackageInfo packageInfo = co_await sources.packageInfo->packageInfo();
    platform::IosDeviceInfo iosInfo = co_await sources.deviceInfo->iosInfo();
    auto resolver = std::make_shared<CountryResolver>(
        std::make_shared<MaxMindNetworkDataResolver>(sources.http, sources.geo));
    co_return std::make_shared<HardwareProvider>(
        std::move(packageInfo), DeviceInfo::fromIosInfo(std::move(iosInfo)), std::move(resolver));
  } catch (...) {
    *failed = true;
    throw;
  }
}

}  // namespace

QCoro::Task<std::shared_ptr<HardwareProvider>> HardwareProviderFactory::create() {
  if (!build_ || *build_->failed) {
    auto failed = std::make_shared<bool>(false);
    build_.emplace(Build{failed, platform::SharedTask(build(sources_, failed))});
  }
  const platform::SharedTask<std::shared_ptr<HardwareProvider>> task = build_->task;
  co_return co_await task.result();
}

}  // namespace kestrix::core
