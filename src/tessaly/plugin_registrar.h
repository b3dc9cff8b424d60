#pragma once

#include "platform/channels/binary_messenger.h"

namespace kestrix::tessaly {

// What the host hands a plugin when it registers it with the engine.
class PluginRegistrar {
 public:
  virtual ~PluginRegistrar() = default;

  // The host's side of the channels, on which the plugin installs its handlers. It outlives
  // the plugin's handlers.
  virtual platform::BinaryMessenger& messenger() = 0;
};

}  // namespace kestrix::tessaly
