#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/client/plugin_type.h"
#include "analytics/event/json_fields.h"
#include "analytics/event/raw_event.h"

namespace kestrix::analytics {

class EventlineAnalytics;

// The base of every plugin of a timeline: a stage, and the client it is attached to
// (absent until configure()).
class Plugin {
 public:
  virtual ~Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  PluginType type() const { return type_; }
  EventlineAnalytics* analytics() const { return analytics_; }

  // Attaches the plugin to `analytics`, which must outlive it.
  virtual void configure(EventlineAnalytics& analytics) { analytics_ = &analytics; }
  // Receives the destination settings (destination key to settings) at attachment and at
  // every change. Does nothing by default.
  virtual void update(const Json& /*settings*/) {}
  // Handles an event: the event to pass on, or null to drop it. Gives executeNow()'s answer
  // by default, or the event unchanged when that answers nothing.
  virtual QCoro::Task<EventPtr> execute(EventPtr event);
  // Handles an event at once, for a plugin that finishes without waiting: what execute()
  // would give. Answers nothing, before doing anything, when the plugin has to wait: the
  // timeline then runs execute(). Answers nothing by default.
  virtual std::optional<EventPtr> executeNow(const EventPtr& event);

 protected:
  explicit Plugin(PluginType type) : type_(type) {}

 private:
  PluginType type_;
  EventlineAnalytics* analytics_ = nullptr;
};

}  // namespace kestrix::analytics
