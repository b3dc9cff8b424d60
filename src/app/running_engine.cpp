/*
 * Turns a missing engine binding into StartUpStopped, so runGuarded ends start-up quietly instead
 * of reporting a failure.
 */
#include "app/running_engine.h"

#include "app/start_up_stopped.h"
#include "platform/engine/engine_binding.h"

namespace kestrix::app {

platform::EngineBinding& runningEngine() {
  if (!platform::EngineBinding::exists()) throw StartUpStopped();
  return platform::EngineBinding::instance();
}

}  // namespace kestrix::app
