// The setup tutorial's video step as a tap makes and leaves it: the Video widget in a
// phone-sized offscreen window, its file fetched through a file cache on disk and played by
// the Qt Multimedia player until it has shown frames for a while, then the widget destroyed
// and the event loop run on until its player has been deleted too. A probe timer ticking every 2 ms on the UI thread finds the
// longest time the event loop could not run in each of the two moves (the UI thread's
// stall). The closing lines give each stall against the 100 ms a tap may hold the UI thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/async/system_clock.h"
#include "platform/file_cache/disk_file_cache.h"
#include "shared_ui/kit/register_shared_ui_types.h"
#include "shared_ui/video/media_video_player.h"
#include "shared_ui/video/pending_file_path.h"
#include "shared_ui/video/video_controller.h"
#include "support/quick_benchmark_app.h"
#include "support/ratio_reporter.h"

using kestrix::shared_ui::PendingFilePath;

namespace {

constexpr double kGoalSeconds = 0.100;
constexpr qint64 kPlayMs = 600;
// Past the moment a disposed player is deleted.
constexpr qint64 kSettleMs =
    std::chrono::milliseconds(kestrix::shared_ui::MediaVideoPlayer::kRetireDelay).count() + 300;
const QString kKey = QStringLiteral("https://videos.example.com/mobile/assets/anti-spy-setup-step-3.mp4");

// The longest gap between the ticks of a 2 ms timer on this thread since the last reset.
class StallProbe {
 public:
  StallProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
    reset();
  }
  void reset() {
    longest_ = 0;
    last_.start();
  }
  // Also counts the gap up to now, for work that ends the measured stretch.
  double longestSeconds() {
    tick();
    return double(longest_) / 1e9;
  }

 private:
  void tick() {
    longest_ = std::max(longest_, last_.nsecsElapsed());
    last_.restart();
  }

  QTimer timer_;
  QElapsedTimer last_;
  qint64 longest_ = 0;
};

// The cached copy's path, as the tutorial asks the file cache for it.
QCoro::Task<QString> cachedPath(kestrix::platform::DiskFileCache& cache) {
  const std::optional<kestrix::platform::CachedFile> file = co_await cache.fileFromCache(kKey);
  if (!file) throw std::runtime_error("the video is not in the cache");
  co_return file->path;
}

void runFor(qint64 ms, const std::function<bool()>& until = {}) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired() && !(until && until())) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Per iteration: the video step made and played (onto), then destroyed (off); the
// iteration's time is the longer stall of the two, the counters hold both.
void BM_VideoStep(benchmark::State& state) {
  kestrix::shared_ui::registerSharedUiTypes();
  QTemporaryDir directory;
  kestrix::platform::SystemClock clock;
  kestrix::platform::DiskFileCache cache({.directory = directory.filePath(QStringLiteral("cache"))}, nullptr, clock);
  QFile video(QStringLiteral(KESTRIX_TUTORIAL_VIDEO));
  if (!video.open(QIODevice::ReadOnly)) {
    state.SkipWithError("the tutorial video is missing");
    return;
  }
  QCoro::waitFor(cache.putFile({.url = QUrl(kKey), .bytes = video.readAll(), .key = kKey, .fileExtension = "mp4"}));
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(390, 844);
  window.show();
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import Kestrix.SharedUi
Video { width: 310; looping: true }
)",
                    QUrl(QStringLiteral("qrc:/bench/VideoStep.qml")));
  if (!component.isReady()) {
    state.SkipWithError(qPrintable(component.errorString()));
    return;
  }
  StallProbe probe;
  double longestOnto = 0;
  double longestOff = 0;
  bool played = true;
  for (auto _ : state) {
    probe.reset();
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    object->setProperty("filePath", QVariant::fromValue(new PendingFilePath(cachedPath(cache), object.get())));
    component.completeCreate();
    qobject_cast<QQuickItem*>(object.get())->setParentItem(window.contentItem());
    auto* controller = object->findChild<kestrix::shared_ui::VideoController*>();
    runFor(5000, [&] { return controller->isInitialized() || controller->hasFailed(); });
    played = played && controller->isInitialized();
    runFor(kPlayMs);
    const double onto = probe.longestSeconds();

    probe.reset();
    object.reset();
    runFor(kSettleMs);
    const double off = probe.longestSeconds();

    longestOnto = std::max(longestOnto, onto);
    longestOff = std::max(longestOff, off);
    state.SetIterationTime(std::max(onto, off));
  }
  if (!played) state.SkipWithError("the video did not play");
  state.counters["onto_ms"] = longestOnto * 1000;
  state.counters["off_ms"] = longestOff * 1000;
}
BENCHMARK(BM_VideoStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The usual table, then each move's longest stall against the goal.
class StallReporter : public kestrix::bench::RatioReporter {
 public:
  StallReporter() : RatioReporter({}) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      for (const char* name : {"onto_ms", "off_ms"}) {
        if (const auto found = run.counters.find(name); found != run.counters.end()) stalls_[name] = found->second;
      }
    }
    RatioReporter::ReportRuns(runs);
  }

  void Finalize() override {
    RatioReporter::Finalize();
    const std::map<std::string, const char*> moves{{"onto_ms", "onto"}, {"off_ms", "off"}};
    for (const auto& [counter, move] : moves) {
      const auto found = stalls_.find(counter);
      if (found == stalls_.end()) continue;
      const double ms = found->second;
      std::printf("moving %s the video step: longest UI-thread stall %.1f ms / goal %.0f ms = %.2f (%s)\n", move, ms,
                  kGoalSeconds * 1000, ms / (kGoalSeconds * 1000), ms <= kGoalSeconds * 1000 ? "met" : "missed");
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> stalls_;
};

}  // namespace

int main(int argc, char** argv) {
  kestrix::bench::QuickBenchmarkApp app(argc, argv);
  StallReporter reporter;
  return app.run(reporter);
}
