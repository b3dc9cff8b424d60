/*
 * Keeps the single process-wide CoreConfig pointer in a function-local static. setGlobal fills it
 * once; global() reads it and throws until it is set.
 */
#include "kestrix_core/config/core_config.h"

#include <stdexcept>

namespace kestrix::core {
namespace {
std::shared_ptr<const CoreConfig>& globalConfig() {
  static std::shared_ptr<const CoreConfig> config;
  return config;
}
}  // namespace

void CoreConfig::setGlobal(std::shared_ptr<const CoreConfig> config) {
  // Passing null leaves the pointer unset, so a later setGlobal still succeeds.
  if (globalConfig()) throw std::logic_error("CoreConfig is already initialized");
  globalConfig() = std::move(config);
}

const CoreConfig& CoreConfig::global() {
  if (!globalConfig()) throw std::runtime_error("CoreConfig is not initialized");
  return *globalConfig();
}

bool CoreConfig::isSet() { return globalConfig() != nullptr; }

}  // namespace kestrix::core
