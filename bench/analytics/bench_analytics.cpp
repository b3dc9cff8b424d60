// The analytics client's cost per event, in one run, both sides ending in the bytes a
// destination would send:
// - 10,000 track calls through the timeline (built-in plugins, one destination that keeps
//   every event it receives in its batch), then that batch serialised to JSON; the properties
//   the calls pass are made beforehand, untimed (the caller's data, not the client's work),
//   and both the built-in plugins and the destination answer at once (Plugin::executeNow()),
// - the same 10,000 events, as the timeline delivered them in an untimed run beforehand, put in
//   a batch and serialised to JSON alone,
// - a burst of 100 identify calls, counting the user-slice file writes it causes.
// Both sides report their batch's bytes per event, which match. Memory is measured in a
// separate, untimed pass over 10,000 more events: every C++ allocation (operator new: events,
// JSON, coroutine frames) counted and divided by the events, and the growth of the whole heap
// (glibc statistics read once before and once after) per event. The closing lines give the
// timeline's cost over the batch serialisation's and the timeline's bytes allocated per event,
// each against its aim.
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
#include <vector>

#include "analytics/client/destination_plugin.h"
#include "analytics/client/eventline_analytics.h"
#include "analytics/event/track_event.h"
#include "analytics/lifecycle/life_cycle_impl.h"
#include "analytics/state/store_impl.h"
#include "support/ratio_reporter.h"

using namespace kestrix::analytics;

namespace {

std::atomic<std::size_t> allocatedBytes{0};
std::atomic<std::size_t> allocations{0};

void* countedAllocation(std::size_t size) {
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  allocations.fetch_add(1, std::memory_order_relaxed);
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

void* operator new(std::size_t size) { return countedAllocation(size); }
void* operator new[](std::size_t size) { return countedAllocation(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

constexpr int kEvents = 10000;
constexpr int kIdentifies = 100;

// The payload a destination sends: its batch of events as one JSON text.
std::string serialiseBatch(std::vector<std::string>& batch) {
  std::size_t size = 12;
  for (const std::string& event : batch) size += event.size() + 1;
  std::string payload;
  payload.reserve(size);
  payload += "{\"batch\":[";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (i) payload += ',';
    payload += batch[i];
  }
  payload += "]}";
  batch.clear();
  return payload;
}

// A destination that keeps the events it receives in its batch, as a delivering one would
// until it sends them; identify calls are only counted. With `delivered` set, it also keeps
// the events themselves there.
class BatchingDestination : public DestinationPlugin {
 public:
  BatchingDestination() : DestinationPlugin(QStringLiteral("Eventline")) {}
  int received = 0;
  std::vector<std::string> batch;
  std::vector<EventPtr>* delivered = nullptr;
  std::optional<EventPtr> trackNow(const std::shared_ptr<TrackEvent>& event) override {
    ++received;
    batch.push_back(event->toJsonString());
    if (delivered) delivered->push_back(event);
    return event;
  }
  std::optional<EventPtr> identifyNow(const std::shared_ptr<IdentifyEvent>& event) override {
    ++received;
    return event;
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

// The properties of `count` events: the caller's data, made before the events are tracked
// and outside the timing and the counting, as the other side's events are.
std::vector<Json> propertiesOf(int count) {
  std::vector<Json> properties;
  properties.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i)
    properties.push_back(Json{{"index", i}, {"screen", "Dashboard"}, {"ratio", i * 0.5}});
  return properties;
}

struct Bench {
  QTemporaryDir dir;
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>(dir.path());
  std::shared_ptr<BatchingDestination> destination = std::make_shared<BatchingDestination>();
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
    client->addPlugin(destination);
    while (!client->state().isReady()) QCoreApplication::processEvents();
    settle();
  }

  void settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  int received() const { return destination->received; }

  // Tracks one event for each of `properties` and waits until the destination has them all.
  void track(std::vector<Json> properties) {
    const int target = received() + int(properties.size());
    for (Json& each : properties) trackOne(std::move(each));
    while (received() < target) QCoreApplication::processEvents();
  }
  void trackOne(Json properties) {
    client->track(QStringLiteral("DashboardOpened"), std::nullopt, std::move(properties));
  }
};

// The aim for the timeline's allocations, in bytes per event.
constexpr double kAllocationAim = 2048;
// The timeline's bytes allocated per event, from its memory pass, for the closing line.
double timelineBytesPerEvent = -1;

// Runs `perEvent` kEvents times and `finish` (which waits until the batch holds them all),
// counting what they allocate; then `send` (the batch serialised, the destination's own
// business and not counted). Reports the counters per event (see the top of the file) and
// gives the bytes allocated per event.
template <typename PerEvent, typename Finish, typename Send>
double measureMemory(benchmark::State& state, PerEvent perEvent, Finish finish, Send send) {
  const std::size_t heapBefore = mallinfo2().uordblks;
  const std::size_t bytesBefore = allocatedBytes.load();
  const std::size_t countBefore = allocations.load();
  for (int i = 0; i < kEvents; ++i) perEvent(i);
  finish();
  const double bytes = double(allocatedBytes.load() - bytesBefore) / kEvents;
  const double count = double(allocations.load() - countBefore) / kEvents;
  const double heapGrowth = (double(mallinfo2().uordblks) - double(heapBefore)) / kEvents;
  benchmark::DoNotOptimize(send());
  state.counters["alloc_bytes_per_event"] = bytes;
  state.counters["allocs_per_event"] = count;
  state.counters["heap_growth_per_event"] = heapGrowth;
  return bytes;
}

void BM_Timeline_TrackAndSerialise(benchmark::State& state) {
  Bench bench;
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Json> properties = propertiesOf(kEvents);
    state.ResumeTiming();
    bench.track(std::move(properties));
    bytes = serialiseBatch(bench.destination->batch).size();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["batch_bytes_per_event"] = double(bytes) / kEvents;
  const int target = bench.received() + kEvents;
  std::vector<Json> properties = propertiesOf(kEvents);
  timelineBytesPerEvent = measureMemory(
      state, [&bench, &properties](int i) { bench.trackOne(std::move(properties[std::size_t(i)])); },
      [&bench, target] {
        while (bench.received() < target) QCoreApplication::processEvents();
      },
      [&bench] { return serialiseBatch(bench.destination->batch); });
}
BENCHMARK(BM_Timeline_TrackAndSerialise)->Unit(benchmark::kMillisecond);

void BM_Batch_Serialise(benchmark::State& state) {
  Bench bench;
  // The very events the timeline delivers, taken through it once beforehand.
  std::vector<EventPtr> events;
  bench.destination->delivered = &events;
  bench.track(propertiesOf(kEvents));
  bench.destination->delivered = nullptr;
  bench.destination->batch.clear();
  std::vector<std::string> batch;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& event : events) batch.push_back(event->toJsonString());
    bytes = serialiseBatch(batch).size();
  }
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["batch_bytes_per_event"] = double(bytes) / kEvents;
  measureMemory(
      state, [&](int i) { batch.push_back(events[std::size_t(i)]->toJsonString()); }, [] {},
      [&batch] { return serialiseBatch(batch); });
}
BENCHMARK(BM_Batch_Serialise)->Unit(benchmark::kMillisecond);

void BM_Identify_Burst(benchmark::State& state) {
  Bench bench;
  int writes = 0;
  int burst = 0;
  for (auto _ : state) {
    const int before = bench.store->writes[QStringLiteral("userInfo")];
    const int received = bench.received();
    // Ids of their own in every burst: a burst ending on the value already stored writes nothing.
    ++burst;
    for (int i = 0; i < kIdentifies; ++i)
      bench.client->identify(QStringLiteral("user-%1-%2").arg(burst).arg(i));
    while (bench.received() < received + kIdentifies) QCoreApplication::processEvents();
    bench.settle();
    writes = bench.store->writes[QStringLiteral("userInfo")] - before;
  }
  state.SetItemsProcessed(state.iterations() * kIdentifies);
  state.counters["user_slice_writes_per_burst"] = writes;
}
BENCHMARK(BM_Identify_Burst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Freed memory stays with the process for the whole run: a heap trimmed after one batch is
  // faulted in again by the next, and on a virtual machine those page faults cost more than
  // the work measured, on one side more than on the other.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestrix::bench::RatioReporter reporter({{"BM_Timeline_TrackAndSerialise", "BM_Batch_Serialise",
                                           "per event, through the timeline against serialising alone", 1,
                                           "aim <= 1.2"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (timelineBytesPerEvent >= 0) {
    std::printf("bytes allocated per event through the timeline: %.0f (aim < %.0f)\n",
                timelineBytesPerEvent, kAllocationAim);
  }
  benchmark::Shutdown();
  return 0;
}
