#pragma once

#include <QString>
#include <memory>

#include "analytics/client/platform_plugin.h"
#include "analytics/event/context.h"

namespace kestrix::analytics {

// Second plugin of the before stage: stamps the stored context itself with the client's
// instance id and the library ("analytics-ios", "1.0.0") and makes it the event's context,
// so all events share the one context object.
class InjectContext : public PlatformPlugin {
 public:
  explicit InjectContext(QString instanceId)
      : PlatformPlugin(PluginType::before), instanceId_(std::move(instanceId)) {}

  const QString& instanceId() const { return instanceId_; }

  // Waits for the stored context only while it is still loading.
  QCoro::Task<EventPtr> execute(EventPtr event) override;
  std::optional<EventPtr> executeNow(const EventPtr& event) override;

 private:
  void inject(RawEvent& event, const std::shared_ptr<Context>& context) const;

  QString instanceId_;
};

}  // namespace kestrix::analytics
