#pragma once

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "analytics/event/context.h"
#include "analytics/state/configuration.h"
#include "analytics/state/integrations_state.h"
#include "analytics/state/persisted_slices.h"
#include "analytics/state/store.h"
#include "platform/async/completion_signal.h"

namespace kestrix::analytics {

// The client's state: the configuration, the destination settings (in memory only) and the
// four persisted slices "filters", "deepLinkData", "userInfo" and "context". Ready once all
// four have loaded.
class StateManager {
 public:
  using ContextMaker = std::function<QCoro::Task<Context>()>;

  // `makeFirstContext` gives the context of a first start (the native one, empty traits).
  StateManager(std::shared_ptr<Store> store, Configuration configuration,
               ContextMaker makeFirstContext);

  // Starts loading the four slices; storage errors go to `onStorageError`.
  void init(PersistedStateBase::ErrorHandler onStorageError);

  bool isReady() const { return ready_; }
  // Completes once all four slices are ready, just after isReady() turns true.
  platform::CompletionSignal& readySignal() { return readySignal_; }

  const Configuration& configuration() const { return configuration_; }
  IntegrationsState& integrations() { return integrations_; }
  FiltersState& filters() { return filters_; }
  DeepLinkDataState& deepLinkData() { return deepLinkData_; }
  UserInfoState& userInfo() { return userInfo_; }
  ContextState& context() { return context_; }

 private:
  QCoro::Task<> becomeReady();

  Configuration configuration_;
  IntegrationsState integrations_;
  FiltersState filters_;
  DeepLinkDataState deepLinkData_;
  UserInfoState userInfo_;
  ContextState context_;
  bool ready_ = false;
  platform::CompletionSignal readySignal_;
};

}  // namespace kestrix::analytics
