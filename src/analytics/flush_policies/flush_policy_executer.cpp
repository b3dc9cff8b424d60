/*
 * Passes events and resets on to each policy in turn. Any policy whose flushDue becomes true
 * triggers the flush action, through listeners added in start and removed when the executer is
 * destroyed.
 */
#include "analytics/flush_policies/flush_policy_executer.h"

#include <algorithm>

namespace kestrix::analytics {

FlushPolicyExecuter::FlushPolicyExecuter(std::vector<std::shared_ptr<FlushPolicy>> policies,
                                         std::function<void()> flushAction)
    : policies_(std::move(policies)), flushAction_(std::move(flushAction)) {}

FlushPolicyExecuter::~FlushPolicyExecuter() {
  for (const auto& remove : removers_) remove();
}

void FlushPolicyExecuter::start() {
  for (const auto& policy : policies_) {
    policy->start();
    // A false value calls nothing, so a reset that clears flushDue does not flush. The listener
    // captures this, which is why the removers must run before the executer dies.
    removers_.push_back(policy->flushDue().addListener([this](bool due) {
      if (due) flushAction_();
    }));
  }
}

void FlushPolicyExecuter::notify(const RawEvent& event) {
  for (const auto& policy : policies_) policy->onEvent(event);
}

void FlushPolicyExecuter::reset() {
  for (const auto& policy : policies_) policy->reset();
}

void FlushPolicyExecuter::manualFlush() {
  // With no policies, or none of them due, the flush action is not called.
  const bool due = std::any_of(policies_.begin(), policies_.end(),
                               [](const auto& policy) { return policy->flushDue().value(); });
  if (due) flushAction_();
}

}  // namespace kestrix::analytics
