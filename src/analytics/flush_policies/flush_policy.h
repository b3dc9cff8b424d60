#pragma once

#include "analytics/event/raw_event.h"
#include "analytics/utils/observable_value.h"

namespace kestrix::analytics {

// Decides when the client flushes: its observable value `flushDue` is true while it asks for
// a flush. Every flush resets it.
class FlushPolicy {
 public:
  virtual ~FlushPolicy() = default;

  ObservableValue<bool>& flushDue() { return flushDue_; }

  virtual void start() {}
  virtual void onEvent(const RawEvent& /*event*/) {}
  virtual void reset() { flushDue_.setValue(false); }

 protected:
  FlushPolicy() = default;

 private:
  ObservableValue<bool> flushDue_{false};
};

}  // namespace kestrix::analytics
