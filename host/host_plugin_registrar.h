#pragma once

#include "tessaly/plugin_registrar.h"

namespace kestrix::host {

// Hands plugins the host's side of the channels.
class HostPluginRegistrar final : public tessaly::PluginRegistrar {
 public:
  explicit HostPluginRegistrar(platform::BinaryMessenger& messenger) : messenger_(messenger) {}
  platform::BinaryMessenger& messenger() override { return messenger_; }

 private:
  platform::BinaryMessenger& messenger_;
};

}  // namespace kestrix::host
