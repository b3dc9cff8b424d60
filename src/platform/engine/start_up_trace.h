#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <functional>

class QTextStream;

namespace kestrix::platform {

// The times of start-up's steps, the host's and the App's alike, from the trace's creation
// on. Steps may overlap: one can run in the background while others go on, or hold others
// (the App's bootstrap loads the root screen). With an output, every step is written to it
// as one line when it ends:
//   start-up: <step>: at <start> ms, took <duration> ms
class StartUpTrace {
 public:
  // The time since some fixed point, never going back.
  using Elapsed = std::function<std::chrono::nanoseconds()>;

  struct Step {
    QString name;
    double startMs = 0;     // from the trace's creation
    double durationMs = 0;
  };

  // Without `elapsed`, a monotonic clock of the process.
  explicit StartUpTrace(QTextStream* output = nullptr, Elapsed elapsed = {});

  void begin(const QString& step);
  // Ends the step begun under that name; a step that was not begun is ignored.
  void end(const QString& step);

  // The steps that have ended, in the order they ended.
  const QList<Step>& steps() const { return finished_; }

 private:
  double nowMs() const;

  QTextStream* output_;
  Elapsed elapsed_;
  std::chrono::nanoseconds origin_;
  QList<Step> running_;
  QList<Step> finished_;
};

}  // namespace kestrix::platform
