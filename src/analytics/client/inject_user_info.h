#pragma once

#include "analytics/client/platform_plugin.h"

namespace kestrix::analytics {

// First plugin of the before stage: gives every event the stored anonymous id and, when it
// has none, the stored user id; an identify event's traits are merged with the stored ones
// and the user record is updated.
class InjectUserInfo : public PlatformPlugin {
 public:
  InjectUserInfo() : PlatformPlugin(PluginType::before) {}

  QCoro::Task<EventPtr> execute(EventPtr event) override;
};

}  // namespace kestrix::analytics
