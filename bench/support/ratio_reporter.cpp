/*
 * Stores each benchmark's adjusted real time per iteration, in seconds, as runs arrive, then
 * prints the configured ratios after the console table; Finalize reads only what ReportRuns
 * stored.
 */
#include "support/ratio_reporter.h"

#include <cstdio>

namespace kestrix::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
      // Keyed by function name, so a repeated name keeps its last run; aggregates, errored and
      // zero-iteration runs are not stored, and their ratios are skipped.
      seconds_[run.run_name.function_name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const Ratio& ratio : ratios_) {
    const auto project = seconds_.find(ratio.project);
    const auto reference = seconds_.find(ratio.reference);
    if (project == seconds_.end() || reference == seconds_.end() || reference->second <= 0) continue;
    // E.g. project 3 ms, reference 12 ms, referenceParts 4: 0.003 / (0.012 / 4) = 1.00.
    const double value = project->second / (reference->second / ratio.referenceParts);
    if (ratio.referenceParts == 1) {
      std::printf("%s: %s / %s", ratio.what.c_str(), ratio.project.c_str(), ratio.reference.c_str());
    } else {
      std::printf("%s: %s / (%s / %g)", ratio.what.c_str(), ratio.project.c_str(), ratio.reference.c_str(),
                  ratio.referenceParts);
    }
    // Values under 0.1 get four decimals so they do not print as 0.00.
    std::printf(value < 0.1 ? " = %.4f" : " = %.2f", value);
    if (!ratio.aim.empty()) std::printf(" (%s)", ratio.aim.c_str());
    std::printf("\n");
  }
  std::fflush(stdout);
}

}  // namespace kestrix::bench
