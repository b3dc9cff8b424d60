// The local-network sweep of 127.0.0.0/24 (hosts 1 to 255) against fping doing the same
// ("fping -i 1 -t 1000 -r 0 -g 127.0.0.1 127.0.0.255"), and a sweep in which every host is
// silent, which must end within 1.1 s of its start (the 1 s time-out). Everything runs in a
// network namespace of the benchmark's own when one can be made (its loopback network and
// the silent hosts of 127.1.0.0/24); without one the silent sweep is left out.

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>

#include <qcoro/qcorotask.h>

#include "support/ratio_reporter.h"
#include "fakes/local_network/silent_hosts_network.h"
#include "platform/local_network/icmp_unavailable_exception.h"
#include "platform/local_network/linux_icmp_sweeper.h"

namespace {

using kestrix::platform::IcmpSweepRequest;
using kestrix::platform::Subnet24;
using namespace std::chrono_literals;

QString gSilentRefusal;

qsizetype sweep(const IcmpSweepRequest& request) {
  kestrix::platform::LinuxIcmpSweeper sweeper;
  return QCoro::waitFor(sweeper.sweep(request)).size();
}

void BM_IcmpSweep_Loopback24(benchmark::State& state) {
  const IcmpSweepRequest request{Subnet24::of(QStringLiteral("127.0.0.1")), 1, 255, 1000ms};
  qsizetype replied = 0;
  for (auto _ : state) replied = sweep(request);
  state.counters["hosts_replied"] = double(replied);
}
BENCHMARK(BM_IcmpSweep_Loopback24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Fping_Loopback24(benchmark::State& state) {
  const QString fping = QStandardPaths::findExecutable(QStringLiteral("fping"));
  if (fping.isEmpty()) {
    state.SkipWithError("fping is not installed (scripts/install-deps.sh installs it)");
    return;
  }
  qsizetype replied = 0;
  for (auto _ : state) {
    QProcess process;
    process.start(fping, {"-a", "-i", "1", "-t", "1000", "-r", "0", "-g", "127.0.0.1", "127.0.0.255"});
    process.waitForFinished(10000);
    replied = process.readAllStandardOutput().count('\n');
  }
  state.counters["hosts_replied"] = double(replied);
}
BENCHMARK(BM_Fping_Loopback24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IcmpSweep_SilentHosts(benchmark::State& state) {
  if (!gSilentRefusal.isEmpty()) {
    state.SkipWithError(gSilentRefusal.toStdString().c_str());
    return;
  }
  const IcmpSweepRequest request{Subnet24::of(QStringLiteral("127.1.0.1")), 2, 255, 1000ms};
  double longest = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    sweep(request);
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  state.counters["longest_s"] = longest;
  if (longest > 1.1) state.SkipWithError("a silent sweep took longer than 1.1 s");
}
BENCHMARK(BM_IcmpSweep_SilentHosts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  gSilentRefusal = kestrix::fakes::enterNetworkWithSilentHosts();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!gSilentRefusal.isEmpty()) std::fprintf(stderr, "Silent sweep left out: %s\n", qPrintable(gSilentRefusal));
  kestrix::bench::RatioReporter reporter({{"BM_IcmpSweep_Loopback24", "BM_Fping_Loopback24",
                                           "sweep of 127.0.0.0/24 against fping", 1, "aim <= 1"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
