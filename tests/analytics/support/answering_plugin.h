#pragma once

#include <functional>

#include "analytics/client/plugin.h"

namespace kestrix::analytics::test {

// A plugin of any stage that answers every event at once: its executeNow() is a given
// function.
class AnsweringPlugin : public Plugin {
 public:
  using Answer = std::function<EventPtr(const EventPtr&)>;

  AnsweringPlugin(PluginType type, Answer answer) : Plugin(type), answer_(std::move(answer)) {}

  std::optional<EventPtr> executeNow(const EventPtr& event) override { return answer_(event); }

 private:
  Answer answer_;
};

}  // namespace kestrix::analytics::test
