#pragma once

#include "analytics/client/plugin.h"

namespace kestrix::analytics {

// The base of the client's built-in plugins.
class PlatformPlugin : public Plugin {
 protected:
  using Plugin::Plugin;
};

}  // namespace kestrix::analytics
