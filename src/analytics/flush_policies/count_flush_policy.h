#pragma once

#include "analytics/flush_policies/flush_policy.h"

namespace kestrix::analytics {

// Asks for a flush once `threshold` events have been processed since the last flush.
class CountFlushPolicy : public FlushPolicy {
 public:
  explicit CountFlushPolicy(int threshold = 10) : threshold_(threshold) {}

  int count() const { return count_; }

  void start() override;
  void onEvent(const RawEvent& event) override;
  void reset() override;

 private:
  int threshold_;
  int count_ = 0;
};

}  // namespace kestrix::analytics
