#pragma once

#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device/hardware_provider.h"
#include "kestrix_core/device/hardware_sources.h"
#include "platform/async/shared_task.h"

namespace kestrix::core {

// Builds a HardwareProvider once: ask the package facts, then the device record, then make
// the country resolver (no lookup yet). Callers that come while the build runs share it; a
// successful build is kept for good, a failed one reaches its callers and the next call
// starts a new build.
class HardwareProviderFactory {
 public:
  explicit HardwareProviderFactory(HardwareSources sources) : sources_(std::move(sources)) {}

  QCoro::Task<std::shared_ptr<HardwareProvider>> create();

 private:
  HardwareSources sources_;
  std::shared_ptr<HardwareProvider> provider_;  // the successful build, kept
  platform::SharedTaskSlot<std::shared_ptr<HardwareProvider>> building_;
};

}  // namespace kestrix::core
