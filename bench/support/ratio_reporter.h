#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kestrix::bench {

// One closing line of a run: the time of our code's benchmark over the time of the reference
// it is measured against, so above 1 always means ours is slower.
struct Ratio {
  std::string project;    // the benchmark of our code
  std::string reference;  // the benchmark it is compared with
  std::string what;       // what the line says, e.g. "load of all eight catalogues"
  // The reference's time is divided by this first: a reference that does `referenceParts`
  // times the work of one project iteration.
  double referenceParts = 1;
  std::string aim;  // e.g. "aim <= 1.5"; empty when there is none
};

// Prints the usual table, then one line per ratio whose two benchmarks both ran:
//   <what>: <project> / <reference> = <ratio> [(<aim>)]
// (the reference as "(<reference> / <parts>)" when it is divided).
// Times are taken per iteration in seconds, so benchmarks with different units compare.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> seconds_;
};

}  // namespace kestrix::bench
