// Cold start to the first usable page: the host until its sign-in page's e-mail field
// ("loginEmailField") is on screen, against a bare Qt Quick window until its one Text is,
// side by side in one run. Both are timed the same way: from the launch of a fresh process
// (offscreen) to the line "<objectName> shown" on its stdout, which each prints once a frame
// showing that item is swapped (the host with --quit-when-shown, the bare window always, both
// through the host's ItemShownWatch). The host gets a fresh temporary data directory, or the
// one of its uncounted warm-up launch, and --trace-start-up. The two are launched in turn
// (alternating which goes first), so the machine's load weighs on both alike. Counters: the
// median time to the shown item of each and their ratio kestrix/bare, printed again after the
// table against the goal; the Time column is the host's mean. After that come the median
// start and duration of every traced step of the host, for each run.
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
constexpr double kGoal = 1.5;  // kestrix/bare
const QString kHostItem = QStringLiteral("loginEmailField");
const QString kBareItem = QStringLiteral("text");

// One traced start-up step: when it began and how long it took, in ms.
struct StepTime {
  double startMs = 0;
  double durationMs = 0;
};

struct Launch {
  double shownMs = 0;  // from the launch to the line saying the item is shown
  // From the launch to the zero of the host's trace (loading the libraries, the application
  // object): the arrival of its first trace line less the time that line gives.
  std::optional<double> traceZeroMs;
  QMap<QString, StepTime> steps;  // from the host's start-up trace
  QString failure;  // empty when the program said so and quit with status 0 in time
};

// One line "start-up: <step>: at <start> ms, took <duration> ms" of the host's trace.
const QRegularExpression& traceLine() {
  static const QRegularExpression line(QStringLiteral("^start-up: (.+): at ([0-9.]+) ms, took ([0-9.]+) ms$"),
                                       QRegularExpression::MultilineOption);
  return line;
}

QMap<QString, StepTime> tracedSteps(const QByteArray& output) {
  QMap<QString, StepTime> steps;
  for (const QRegularExpressionMatch& match : traceLine().globalMatch(QString::fromLocal8Bit(output))) {
    steps.insert(match.captured(1), StepTime{match.captured(2).toDouble(), match.captured(3).toDouble()});
  }
  return steps;
}

double elapsedMs(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

// The last lines the program wrote, for the failure message.
QString tail(const QByteArray& text) {
  return QString::fromLocal8Bit(text.right(600)).trimmed();
}

// Runs `program` until it quits, timing the line "<item> shown" on its stdout. Its stderr is
// read with its stdout, so each trace line is seen as it comes.
Launch launch(const QString& program, const QStringList& arguments, const QString& item) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);

  const QByteArray marker = (item + QStringLiteral(" shown\n")).toUtf8();
  Launch result;
  std::optional<double> shownMs;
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
    if (!shownMs && output.contains(marker)) shownMs = elapsedMs(clock);
    if (!result.traceZeroMs) {
      if (const QRegularExpressionMatch first = traceLine().match(QString::fromLocal8Bit(output)); first.hasMatch()) {
        result.traceZeroMs = elapsedMs(clock) - first.captured(2).toDouble() - first.captured(3).toDouble();
      }
    }
  }
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished();
    result.failure = program + QStringLiteral(" did not quit within %1 s").arg(kTimeoutMs / 1000);
    return result;
  }
  output += process.readAllStandardOutput();
  if (!shownMs && output.contains(marker)) shownMs = elapsedMs(clock);
  result.steps = tracedSteps(output);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    result.failure = program + QStringLiteral(" ended with %1 %2: %3")
                                   .arg(process.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                                   .arg(process.exitCode())
                                   .arg(tail(output));
  } else if (!shownMs) {
    result.failure = program + QStringLiteral(" quit without saying that '%1' was shown").arg(item);
  } else {
    result.shownMs = *shownMs;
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
                 QStringLiteral("--quit-when-shown"), kHostItem, QStringLiteral("--trace-start-up")},
                kHostItem);
}

Launch launchBareWindow() { return launch(QStringLiteral(BARE_WINDOW_EXECUTABLE), {}, kBareItem); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
  std::vector<double> shownMs;
  std::vector<double> traceZeroMs;
  QMap<QString, std::vector<StepTime>> steps;

  void add(const Launch& launch) {
    shownMs.push_back(launch.shownMs);
    if (launch.traceZeroMs) traceZeroMs.push_back(*launch.traceZeroMs);
    for (auto it = launch.steps.cbegin(); it != launch.steps.cend(); ++it) steps[it.key()].push_back(it.value());
  }
};

// The ratio line and the traced steps of every run, printed once the table is out.
std::vector<std::string> ratioReports;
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
                     std::to_string(series.shownMs.size()) + " launches, ms from the trace's zero):\n";
  char line[160];
  if (!series.traceZeroMs.empty()) {
    std::snprintf(line, sizeof line, "  the trace's zero: %.1f ms after the launch (loading, application object)\n",
                  median(series.traceZeroMs));
    text += line;
  }
  std::snprintf(line, sizeof line, "  %-28s %9s %9s\n", "step", "at", "took");
  text += line;
  for (const Row& row : rows) {
    std::snprintf(line, sizeof line, "  %-28s %9.1f %9.1f%s\n", qPrintable(row.name), row.startMs, row.durationMs,
                  row.launches == series.shownMs.size() ? "" : "  (not in every launch)");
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
    state.SetIterationTime(hostLaunch.shownMs / 1000);
  }
  if (host.shownMs.size() != static_cast<size_t>(kLaunches)) return;
  const std::string label = laterLaunch ? "later launch" : "first launch";
  const double hostMs = median(host.shownMs);
  const double bareMs = median(bare.shownMs);
  state.counters["kestrix_ms"] = hostMs;
  state.counters["bare_ms"] = bareMs;
  state.counters["kestrix/bare"] = hostMs / bareMs;
  char line[200];
  std::snprintf(line, sizeof line,
                "Cold start to the first usable page, %s: kestrix %.1f ms / bare %.1f ms = %.2f (goal <= %.1f)\n",
                label.c_str(), hostMs, bareMs, hostMs / bareMs, kGoal);
  ratioReports.push_back(line);
  if (!host.steps.isEmpty()) stepReports.push_back(describeSteps(label, host));
}
BENCHMARK(BM_ColdStart)->Arg(0)->Arg(1)->UseManualTime()->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n");
  for (const std::string& report : ratioReports) std::printf("%s", report.c_str());
  for (const std::string& report : stepReports) std::printf("\n%s", report.c_str());
  benchmark::Shutdown();
  return 0;
}
