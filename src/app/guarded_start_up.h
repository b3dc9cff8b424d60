#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class StartUpTrace;
}

namespace kestrix::app {

// One step of the guarded part of start-up.
struct StartUpStep {
  QString name;
  std::function<QCoro::Task<>()> run;
};

// Runs the steps in order, each after the one before has finished. The first step that
// throws ends the run: the failure is reported once, as the crash event "MainError", and the
// later steps never start. A step that throws StartUpStopped ends the run quietly. Answers
// the name of the step that failed, if one did. With a trace, every step that runs is timed
// in it under its name.
QCoro::Task<std::optional<QString>> runGuarded(std::vector<StartUpStep> steps,
                                               platform::StartUpTrace* trace = nullptr);

}  // namespace kestrix::app
