/*
 * Gives every clock a coroutine sleep built on its own singleShot, and holds the process-wide
 * system clock.
 */
#include "platform/async/clock.h"

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/async/system_clock.h"

namespace kestrix::platform {

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay) {
  CompletionSignal elapsed;
  singleShot(delay, &elapsed, [&elapsed] { elapsed.complete(); });
  // The check covers a callback that already ran before the await begins.
  if (!elapsed.isCompleted()) co_await qCoro(&elapsed, &CompletionSignal::completed);
}

Clock& Clock::system() {
  static SystemClock clock;
  return clock;
}

}  // namespace kestrix::platform
