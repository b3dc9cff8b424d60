#include "support/quick_benchmark_app.h"

namespace kestrix::bench {
namespace {

// Passes `argc` through once the environment asks for no display, before the application is made.
int& offscreen(int& argc) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  return argc;
}

}  // namespace

QuickBenchmarkApp::QuickBenchmarkApp(int& argc, char** argv) : app_(offscreen(argc), argv) {
  benchmark::Initialize(&argc, argv);
  unrecognizedArguments_ = benchmark::ReportUnrecognizedArguments(argc, argv);
}

int QuickBenchmarkApp::run(benchmark::BenchmarkReporter& reporter) {
  if (unrecognizedArguments_) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace kestrix::bench
