#pragma once

#include <functional>

#include "analytics/client/plugin.h"

namespace kestrix::analytics::test {

// A plugin of any stage whose execute() is a given function.
class LambdaPlugin : public Plugin {
 public:
  using Execute = std::function<QCoro::Task<EventPtr>(EventPtr)>;

  LambdaPlugin(PluginType type, Execute execute) : Plugin(type), execute_(std::move(execute)) {}

  QCoro::Task<EventPtr> execute(EventPtr event) override { return execute_(std::move(event)); }

 private:
  Execute execute_;
};

}  // namespace kestrix::analytics::test
