#pragma once

namespace kestrix::platform {
class EngineBinding;
}

namespace kestrix::app {

// The engine binding start-up runs on; throws StartUpStopped once the host has taken it away.
platform::EngineBinding& runningEngine();

}  // namespace kestrix::app
