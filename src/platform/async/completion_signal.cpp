#include "platform/async/completion_signal.h"

namespace kestrix::platform {

void CompletionSignal::complete() {
  // Later calls return here, so completed() is emitted at most once.
  if (completed_) return;
  completed_ = true;
  emit completed();
}

}  // namespace kestrix::platform
