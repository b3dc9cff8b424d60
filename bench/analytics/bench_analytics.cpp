// The analytics client's cost per event, in one run:
// - 10,000 track calls through the timeline (built-in plugins, four recording destinations),
// - the same 10,000 events serialised to JSON alone,
// - a burst of 100 identify calls, counting the user-slice file writes it causes.
// Memory is measured in a separate, untimed pass over 10,000 more events: the high-water mark
// of C++ allocations (operator new: events, JSON, coroutine frames) above the start of the
// pass, and the growth of the whole heap (glibc statistics sampled after every event), which
// shows what stays allocated. The closing line gives the ratio of timeline to JSON cost.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "analytics/client/destination_plugin.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/event/raw_event_data.h"
#include "analytics/event/track_event.h"
#include "analytics/lifecycle/life_cycle_impl.h"
#include "analytics/state/store_impl.h"

using namespace kestrix::analytics;

namespace {

std::atomic<std::size_t> allocated{0};
std::atomic<std::size_t> allocatedPeak{0};

void* countedAllocation(std::size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  const std::size_t now =
      allocated.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
      malloc_usable_size(block);
  std::size_t peak = allocatedPeak.load(std::memory_order_relaxed);
  while (now > peak && !allocatedPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return block;
}

void countedRelease(void* block) {
  if (!block) return;
  allocated.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* block) noexcept { countedRelease(block); }
void operator delete[](void* block) noexcept { countedRelease(block); }
void operator delete(void* block, std::size_t) noexcept { countedRelease(block); }
void operator delete[](void* block, std::size_t) noexcept { countedRelease(block); }

namespace {

constexpr int kEvents = 10000;
constexpr int kIdentifies = 100;

// A destination that only counts what it receives, as a delivering one would hand it on.
class CountingDestination : public DestinationPlugin {
 public:
  explicit CountingDestination(QString key) : DestinationPlugin(std::move(key)) {}
  int received = 0;
  QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event) override {
    ++received;
    co_return event;
  }
  QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event) override {
    ++received;
    co_return event;
  }
};

class LocalPlatform : public AnalyticsPlatform {
 public:
  QCoro::Task<NativeContext> getContext(bool) override {
    NativeContext context;
    context.app = NativeContextApp{QStringLiteral("210"), QStringLiteral("Kestrix"),
                                   QStringLiteral("app.kestrix"), QStringLiteral("2.1.0")};
    context.device.model = QStringLiteral("iPhone15,2");
    context.screen = NativeContextScreen{844, 390, 3.0};
    co_return context;
  }
  kestrix::platform::Subscription listenLinks(QObject*,
                                              std::function<void(const LinkStreamItem&)>) override {
    return {};
  }
};

// The file store, counting the writes of each key.
class CountingStore : public Store {
 public:
  explicit CountingStore(const QString& dir) : files_(dir) {}
  std::map<QString, int> writes;
  QCoro::Task<std::optional<Json>> getPersisted(QString key) override {
    return files_.getPersisted(key);
  }
  QCoro::Task<> setPersisted(QString key, Json value) override {
    ++writes[key];
    return files_.setPersisted(std::move(key), std::move(value));
  }

 private:
  StoreImpl files_;
};

kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState>& noLifecycle() {
  static kestrix::platform::Broadcast<kestrix::platform::AppLifecycleState> states;
  return states;
}

struct Bench {
  QTemporaryDir dir;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>(dir.path());
  std::vector<std::shared_ptr<CountingDestination>> destinations;
  std::shared_ptr<EventlineAnalytics> client;

  Bench() {
    Configuration configuration;
    configuration.writeKey = QStringLiteral("AbCdEfGh0123456789AbCdEfGh012345");
    configuration.settingsHost = QStringLiteral("settings.invalid/v1");
    ClientServices services;
    services.platform = std::make_shared<LocalPlatform>();
    services.clock = &kestrix::platform::Clock::system();
    services.lifecycle = std::make_shared<LifeCycleImpl>(noLifecycle());
    client = std::make_shared<EventlineAnalytics>(configuration, store, services);
    for (const char* key : {"Firebase", "AppsFlyer", "FacebookAppEvents", "Mixpanel"}) {
      destinations.push_back(std::make_shared<CountingDestination>(QString::fromLatin1(key)));
      client->addPlugin(destinations.back());
    }
    while (!client->state().isReady()) QCoreApplication::processEvents();
    settle();
  }

  void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  int received() const {
    int total = 0;
    for (const auto& destination : destinations) total += destination->received;
    return total;
  }
};

Json properties(int i) { return Json{{"index", i}, {"screen", "Dashboard"}, {"ratio", i * 0.5}}; }

std::size_t heapInUse() { return mallinfo2().uordblks; }

// Runs `perEvent` kEvents times and reports the memory counters (see the top of the file).
template <typename PerEvent>
void measureMemory(benchmark::State& state, PerEvent perEvent) {
  const std::size_t heapBaseline = heapInUse();
  std::size_t heapPeak = heapBaseline;
  const std::size_t baseline = allocated.load();
  allocatedPeak.store(baseline);
  for (int i = 0; i < kEvents; ++i) {
    perEvent(i);
    heapPeak = std::max(heapPeak, heapInUse());
  }
  state.counters["peak_alloc_bytes"] = double(allocatedPeak.load() - baseline);
  state.counters["heap_growth_bytes"] = double(heapPeak - heapBaseline);
}

void BM_Timeline_Track(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    const int before = bench.received();
    for (int i = 0; i < kEvents; ++i)
      bench.client->track(QStringLiteral("DashboardOpened"), std::nullopt, properties(i));
    while (bench.received() < before + 4 * kEvents) QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  measureMemory(state, [&bench](int i) {
    bench.client->track(QStringLiteral("DashboardOpened"), std::nullopt, properties(i));
  });
}
BENCHMARK(BM_Timeline_Track)->Unit(benchmark::kMillisecond);

void BM_Json_Serialise(benchmark::State& state) {
  Bench bench;
  auto context = std::make_shared<Context>(*bench.client->state().context().value());
  std::vector<std::shared_ptr<TrackEvent>> events;
  for (int i = 0; i < kEvents; ++i) {
    auto event = std::make_shared<TrackEvent>(QStringLiteral("DashboardOpened"), properties(i));
    applyRawEventData(*event);
    event->anonymousId = bench.client->state().userInfo().value()->anonymousId;
    event->context = context;
    events.push_back(std::move(event));
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& event : events) bytes += event->toJson().dump().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["json_bytes_per_event"] = double(bytes) / kEvents;
  measureMemory(state, [&events](int i) {
    benchmark::DoNotOptimize(events[std::size_t(i)]->toJson().dump());
  });
}
BENCHMARK(BM_Json_Serialise)->Unit(benchmark::kMillisecond);

void BM_Identify_Burst(benchmark::State& state) {
  Bench bench;
  int writes = 0;
  for (auto _ : state) {
    const int before = bench.store->writes[QStringLiteral("userInfo")];
    const int received = bench.received();
    for (int i = 0; i < kIdentifies; ++i) bench.client->identify(QStringLiteral("user-%1").arg(i));
    while (bench.received() < received + 4 * kIdentifies) QCoreApplication::processEvents();
    bench.settle();
    writes = bench.store->writes[QStringLiteral("userInfo")] - before;
  }
  state.SetItemsProcessed(state.iterations() * kIdentifies);
  state.counters["user_slice_writes_per_burst"] = writes;
}
BENCHMARK(BM_Identify_Burst)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the cost ratio of the timeline to JSON alone.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        timePerIteration_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto timeline = timePerIteration_.find("BM_Timeline_Track");
    const auto json = timePerIteration_.find("BM_Json_Serialise");
    if (timeline != timePerIteration_.end() && json != timePerIteration_.end() &&
        json->second > 0) {
      std::printf("timeline cost per event / JSON serialisation cost per event: %.2f\n",
                  timeline->second / json->second);
    }
  }

 private:
  std::map<std::string, double> timePerIteration_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
