// The host's cold start against a bare Qt Quick window, side by side in one run. Every launch
// is a fresh process, offscreen: the host with --quit-after-start and a fresh temporary data
// directory, the bare window as it is; both quit once their first frame is swapped. The two
// are launched in turn (alternating which goes first), so the machine's load weighs on both
// alike. Counters: the median wall time from launch to exit of each and their ratio
// kestrix/bare (aim <= 2), and for each program that prints "first frame swapped" on stdout the
// median time to that line. The Time column is the host's mean launch-to-exit time. The host
// also traces its start-up (--trace-start-up); after the table come the median start and
// duration of every traced step, for each run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLaunches = 20;
constexpr int kTimeoutMs = 60'000;
constexpr char kFrameMarker[] = "first frame swapped";

// One traced start-up step: when it began and how long it took, in ms.
struct StepTime {
  double startMs = 0;
  double durationMs = 0;
};

struct Launch {
  double exitMs = 0;
  std::optional<double> frameMs;
  QMap<QString, StepTime> steps;  // from the host's start-up trace
  QString failure;  // empty when the program quit with status 0 in time
};

// The lines "start-up: <step>: at <start> ms, took <duration> ms" of the host's trace.
QMap<QString, StepTime> tracedSteps(const QByteArray& errorOutput) {
  static const QRegularExpression line(
      QStringLiteral("^start-up: (.+): at ([0-9.]+) ms, took ([0-9.]+) ms$"),
      QRegularExpression::MultilineOption);
  QMap<QString, StepTime> steps;
  for (const QRegularExpressionMatch& match : line.globalMatch(QString::fromLocal8Bit(errorOutput))) {
    steps.insert(match.captured(1), StepTime{match.captured(2).toDouble(), match.captured(3).toDouble()});
  }
  return steps;
}

double elapsedMs(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

// The last lines the program wrote to stderr, for the failure message.
QString tail(const QByteArray& text) {
  return QString::fromLocal8Bit(text.right(600)).trimmed();
}

Launch launch(const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);

  Launch result;
  QByteArray output;
  QElapsedTimer clock;
  clock.start();
  process.start(program, arguments);
  if (!process.waitForStarted(kTimeoutMs)) {
    result.failure = program + QStringLiteral(": ") + process.errorString();
    return result;
  }
  while (process.state() == QProcess::Running && !clock.hasExpired(kTimeoutMs)) {
    if (!process.waitForReadyRead(static_cast<int>(kTimeoutMs - clock.elapsed()))) continue;
    output += process.readAllStandardOutput();
    if (!result.frameMs && output.contains(kFrameMarker)) result.frameMs = elapsedMs(clock);
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    result.failure = program + QStringLiteral(" did not quit within %1 s").arg(kTimeoutMs / 1000);
    return result;
  }
  result.exitMs = elapsedMs(clock);
  output += process.readAllStandardOutput();
  if (!result.frameMs && output.contains(kFrameMarker)) result.frameMs = result.exitMs;
  const QByteArray errorOutput = process.readAllStandardError();
  result.steps = tracedSteps(errorOutput);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    result.failure = program + QStringLiteral(" ended with %1 %2: %3")
                                   .arg(process.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                                   .arg(process.exitCode())
                                   .arg(tail(errorOutput));
  }
  return result;
}

// The host on `dataDirectory`, or on a fresh one (a first launch) when none is given. Its phone
// is on the loopback network: the home network's namespace is the simulation's cost, not the App's.
Launch launchHost(const QString& dataDirectory = {}) {
  QTemporaryDir fresh;
  return launch(QStringLiteral(KESTRIX_HOST_EXECUTABLE),
                {QStringLiteral("--data-dir"), dataDirectory.isEmpty() ? fresh.path() : dataDirectory,
                 QStringLiteral("--device-profile"), QStringLiteral(KESTRIX_LOOPBACK_PROFILE),
                 QStringLiteral("--quit-after-start"), QStringLiteral("--trace-start-up")});
}

Launch launchBareWindow() { return launch(QStringLiteral(BARE_WINDOW_EXECUTABLE), {}); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
  std::vector<double> exitMs;
  std::vector<double> frameMs;  // only when every launch printed the marker
  QMap<QString, std::vector<StepTime>> steps;

  void add(const Launch& launch) {
    exitMs.push_back(launch.exitMs);
    if (launch.frameMs) frameMs.push_back(*launch.frameMs);
    for (auto it = launch.steps.cbegin(); it != launch.steps.cend(); ++it) steps[it.key()].push_back(it.value());
  }
  bool hasFrames() const { return !exitMs.empty() && frameMs.size() == exitMs.size(); }
};

// The traced steps of every run, printed once the table is out.
std::vector<std::string> stepReports;

// The median start and duration of each traced step, in the order the steps start.
std::string describeSteps(const std::string& label, const Series& series) {
  struct Row {
    QString name;
    double startMs;
    double durationMs;
    size_t launches;
  };
  std::vector<Row> rows;
  for (auto it = series.steps.cbegin(); it != series.steps.cend(); ++it) {
    std::vector<double> starts;
    std::vector<double> durations;
    for (const StepTime& time : it.value()) {
      starts.push_back(time.startMs);
      durations.push_back(time.durationMs);
    }
    rows.push_back({it.key(), median(starts), median(durations), it.value().size()});
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.startMs < b.startMs; });
  std::string text = "Start-up steps of the host, " + label + " (median of " +
                     std::to_string(series.exitMs.size()) + " launches, ms from the host's start):\n";
  char line[160];
  std::snprintf(line, sizeof line, "  %-28s %9s %9s\n", "step", "at", "took");
  text += line;
  for (const Row& row : rows) {
    std::snprintf(line, sizeof line, "  %-28s %9.1f %9.1f%s\n", qPrintable(row.name), row.startMs, row.durationMs,
                  row.launches == series.exitMs.size() ? "" : "  (not in every launch)");
    text += line;
  }
  return text;
}

// Argument 0: every launch is the App's first (fresh data directory). Argument 1: a later
// launch (the data directory the uncounted warm-up launch left behind).
void BM_ColdStart(benchmark::State& state) {
  const bool laterLaunch = state.range(0) == 1;
  state.SetLabel(laterLaunch ? "later launch" : "first launch");
  QTemporaryDir kept;
  const QString dataDirectory = laterLaunch ? kept.path() : QString();
  // One launch of each beforehand, not counted: both programs' files are then in the page
  // cache, as on a phone that has run the app before.
  for (const Launch& warmUp : {launchBareWindow(), launchHost(dataDirectory)}) {
    if (!warmUp.failure.isEmpty()) {
      state.SkipWithError(qPrintable(warmUp.failure));
      return;
    }
  }
  Series host;
  Series bare;
  bool hostFirst = false;
  for (auto _ : state) {
    hostFirst = !hostFirst;
    const Launch first = hostFirst ? launchHost(dataDirectory) : launchBareWindow();
    const Launch second = hostFirst ? launchBareWindow() : launchHost(dataDirectory);
    const Launch& hostLaunch = hostFirst ? first : second;
    const Launch& bareLaunch = hostFirst ? second : first;
    if (!hostLaunch.failure.isEmpty() || !bareLaunch.failure.isEmpty()) {
      state.SkipWithError(qPrintable(hostLaunch.failure.isEmpty() ? bareLaunch.failure : hostLaunch.failure));
      break;
    }
    host.add(hostLaunch);
    bare.add(bareLaunch);
    state.SetIterationTime(hostLaunch.exitMs / 1000);
  }
  if (host.exitMs.empty()) return;
  state.counters["kestrix_ms"] = median(host.exitMs);
  state.counters["bare_ms"] = median(bare.exitMs);
  state.counters["kestrix/bare"] = median(host.exitMs) / median(bare.exitMs);
  if (host.hasFrames()) state.counters["kestrix_frame_ms"] = median(host.frameMs);
  if (bare.hasFrames()) state.counters["bare_frame_ms"] = median(bare.frameMs);
  if (host.hasFrames() && bare.hasFrames()) {
    state.counters["frame kestrix/bare"] = median(host.frameMs) / median(bare.frameMs);
  }
  if (!host.steps.isEmpty()) stepReports.push_back(describeSteps(laterLaunch ? "later launch" : "first launch", host));
}
BENCHMARK(BM_ColdStart)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  for (const std::string& report : stepReports) std::printf("\n%s", report.c_str());
  benchmark::Shutdown();
  return 0;
}
