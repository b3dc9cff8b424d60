/*
 * Counts processed events and raises flushDue once the count reaches the threshold; start and
 * reset zero the count.
 */
#include "analytics/flush_policies/count_flush_policy.h"

namespace kestrix::analytics {

void CountFlushPolicy::start() { count_ = 0; }

void CountFlushPolicy::onEvent(const RawEvent&) {
  ++count_;
  if (count_ >= threshold_) flushDue().setValue(true);
}

void CountFlushPolicy::reset() {
  FlushPolicy::reset();
  count_ = 0;
}

}  // namespace kestrix::analytics
