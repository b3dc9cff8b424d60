#pragma once

#include <stdexcept>

#include "platform/remote_config/remote_config_client.h"

// A remote-configuration client whose values and failures a test sets.
class ScriptedRemoteConfigClient : public kestrix::platform::RemoteConfigClient {
 public:
  enum class FailingStep { None, Initialise, Fetch, SetDefaults };

  kestrix::platform::RemoteConfigValues values;
  FailingStep failingStep = FailingStep::None;
  int setDefaultsCalls = 0;

  QCoro::Task<> ensureInitialized() override {
    failIf(FailingStep::Initialise);
    co_return;
  }
  QCoro::Task<bool> fetchAndActivate() override {
    failIf(FailingStep::Fetch);
    co_return true;
  }
  kestrix::platform::RemoteConfigValues getAll() const override { return values; }
  QCoro::Task<> setDefaults(kestrix::platform::RemoteConfigValues defaults) override {
    ++setDefaultsCalls;
    failIf(FailingStep::SetDefaults);
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
      if (!values.contains(it.key())) values.insert(it.key(), it.value());  // under remote values
    }
    co_return;
  }

 private:
  void failIf(FailingStep step) const {
    if (failingStep == step) throw std::runtime_error("remote configuration unavailable");
  }
};
