#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace kestrix::bench {

// The application a Qt Quick benchmark runs in: offscreen with the software renderer unless
// the environment says otherwise, so no display is needed, and the benchmark library set up
// from the command line.
class QuickBenchmarkApp {
 public:
  QuickBenchmarkApp(int& argc, char** argv);

  // Runs the benchmarks named on the command line through `reporter`: the process's exit
  // code, 1 for an argument the benchmark library does not know.
  int run(benchmark::BenchmarkReporter& reporter);

 private:
  QGuiApplication app_;
  bool unrecognizedArguments_ = false;
};

}  // namespace kestrix::bench
