/*
 * Times named start-up steps. begin() stores a start time relative to the trace's creation. end()
 * finds the first running step with that name, moves it to the finished list with its duration,
 * and writes a line when an output stream was given.
 */
#include "platform/engine/start_up_trace.h"

#include <QTextStream>
#include <algorithm>

namespace kestrix::platform {
namespace {

std::chrono::nanoseconds monotonic() { return std::chrono::steady_clock::now().time_since_epoch(); }

}  // namespace

StartUpTrace::StartUpTrace(QTextStream* output, Elapsed elapsed)
    : output_(output), elapsed_(elapsed ? std::move(elapsed) : Elapsed(monotonic)), origin_(elapsed_()) {}

double StartUpTrace::nowMs() const {
  // With an origin of 1,000,000 ns and a reading of 3,500,000 ns, the result is 2.5 ms.
  return std::chrono::duration<double, std::milli>(elapsed_() - origin_).count();
}

// Names may repeat; each begin() adds its own entry.
void StartUpTrace::begin(const QString& step) { running_.append(Step{step, nowMs(), 0}); }

void StartUpTrace::end(const QString& step) {
  // Takes the first match, so two begin("load") calls are closed oldest first.
  const auto it = std::find_if(running_.begin(), running_.end(), [&step](const Step& s) { return s.name == step; });
  // An end() with no matching begin() is ignored.
  if (it == running_.end()) return;
  Step done = *it;
  running_.erase(it);
  done.durationMs = nowMs() - done.startMs;
  finished_.append(done);
  // Without a stream the step is only recorded. With one, the line reads like "start-up: load: at
  // 2.5 ms, took 10.0 ms", one decimal each.
  if (!output_) return;
  *output_ << QStringLiteral("start-up: %1: at %2 ms, took %3 ms")
                  .arg(done.name)
                  .arg(done.startMs, 0, 'f', 1)
                  .arg(done.durationMs, 0, 'f', 1)
           << Qt::endl;
}

}  // namespace kestrix::platform
