#pragma once

#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/event/json_fields.h"
#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

class Plugin;

// The public operations of the analytics client.
class ClientMethods {
 public:
  virtual ~ClientMethods() = default;

  // Start-up: settings fetch, first flush check, lifecycle subscription, install/update/open
  // events. Never fails; a failure is logged.
  virtual QCoro::Task<> init() = 0;
  // Completes when the event has passed the timeline (with the event, or null when a plugin
  // dropped it), or at once with the event when it is held until the state is ready.
  virtual QCoro::Task<EventPtr> track(QString event, std::optional<QString> email = std::nullopt,
                                      std::optional<Json> properties = std::nullopt) = 0;
  virtual QCoro::Task<EventPtr> screen(QString name) = 0;
  virtual QCoro::Task<EventPtr> identify(QString userId) = 0;
  // Resets the flush policies and flushes every event plugin.
  virtual QCoro::Task<> flush() = 0;
  // Attaches a plugin (at once, or once the state is ready). `settings` of a destination
  // plugin are stored under its key in the destination settings.
  virtual void addPlugin(std::shared_ptr<Plugin> plugin,
                         std::optional<Json> settings = std::nullopt) = 0;
};

}  // namespace kestrix::analytics
