#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analytics/event/raw_event.h"
#include "analytics/flush_policies/flush_policy.h"

namespace kestrix::analytics {

// Runs the flush policies of a client and calls its flush action whenever one of them asks
// for a flush. The action is called synchronously from the policy's change.
class FlushPolicyExecuter {
 public:
  FlushPolicyExecuter(std::vector<std::shared_ptr<FlushPolicy>> policies,
                      std::function<void()> flushAction);
  // Stops watching the policies, which may outlive the executer.
  ~FlushPolicyExecuter();
  FlushPolicyExecuter(const FlushPolicyExecuter&) = delete;
  FlushPolicyExecuter& operator=(const FlushPolicyExecuter&) = delete;

  // Starts each policy and watches it; a policy due at once (the start-up policy) flushes here.
  void start();
  // Tells each policy, in order, of a processed event.
  void notify(const RawEvent& event);
  // Resets each policy, in order.
  void reset();
  // Runs the flush action once when at least one policy is due.
  void manualFlush();

 private:
  std::vector<std::shared_ptr<FlushPolicy>> policies_;
  std::function<void()> flushAction_;
  std::vector<ObservableValue<bool>::Remover> removers_;
};

}  // namespace kestrix::analytics
