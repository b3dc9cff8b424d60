#include "kestrix_core/device/hardware_provider.h"

#include "kestrix_core/device/hardware_provider_factory.h"

namespace kestrix::core {

QCoro::Task<std::shared_ptr<HardwareProvider>> HardwareProvider::create() {
  // Lives as long as the process and is never destroyed: its network client must not be
  // torn down after the application object at exit.
  static HardwareProviderFactory* factory = nullptr;
  if (!factory) factory = new HardwareProviderFactory(HardwareSources::fromSettings());
  co_return co_await factory->create();
}

}  // namespace kestrix::core
