#pragma once

#include <memory>

#include "analytics/client/platform_plugin.h"
#include "analytics/state/user_info.h"

namespace kestrix::analytics {

// First plugin of the before stage: gives every event the stored anonymous id and, when it
// has none, the stored user id; an identify event's traits are merged with the stored ones
// and the user record is updated.
class InjectUserInfo : public PlatformPlugin {
 public:
  InjectUserInfo() : PlatformPlugin(PluginType::before) {}

  // Waits for the stored user record only while it is still loading.
  QCoro::Task<EventPtr> execute(EventPtr event) override;
  std::optional<EventPtr> executeNow(const EventPtr& event) override;

 private:
  void inject(RawEvent& event, std::shared_ptr<UserInfo> stored);
};

}  // namespace kestrix::analytics
