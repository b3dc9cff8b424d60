// Encode + decode of a 10,000-entry nested map through the standard message codec, and the
// same data through QJsonDocument, in one run. Each reports MB/s of its own encoded form and
// entries/s; the closing line gives the codec's time over QJsonDocument's.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/channels/standard_message_codec.h"
#include "support/ratio_reporter.h"

using namespace kestrix::platform;

namespace {

constexpr int kEntries = 10000;

// One entry mixes an int, a string, a double, a bool, a list and a nested map; jsonData() builds
// the same fields, so both sides carry the same data.
EncodableValue makeEntry(int i) {
  return EncodableMap{
      {"id", i},
      {"name", QStringLiteral("item %1").arg(i)},
      {"score", i * 0.25},
      {"enabled", i % 2 == 0},
      {"tags", EncodableList{"alpha", "beta", QStringLiteral("t%1").arg(i % 17)}},
      {"position", EncodableMap{{"x", i % 640}, {"y", i % 480}}},
  };
}

const EncodableValue& encodableData() {
  // Built once, on the first call, inside a function-local static; each benchmark fetches it
  // before its timed loop, so building the 10,000 entries is never timed.
  static const EncodableValue data = [] {
    EncodableMap map;
    for (int i = 0; i < kEntries; ++i) map.insert(QStringLiteral("key-%1").arg(i), makeEntry(i));
    return EncodableValue(std::move(map));
  }();
  return data;
}

const QJsonObject& jsonData() {
  // Keys run "key-0" to "key-9999", each holding the same fields makeEntry(i) gives that index.
  static const QJsonObject data = [] {
    QJsonObject object;
    for (int i = 0; i < kEntries; ++i) {
      object.insert(QStringLiteral("key-%1").arg(i),
                    QJsonObject{
                        {"id", i},
                        {"name", QStringLiteral("item %1").arg(i)},
                        {"score", i * 0.25},
                        {"enabled", i % 2 == 0},
                        {"tags", QJsonArray{"alpha", "beta", QStringLiteral("t%1").arg(i % 17)}},
                        {"position", QJsonObject{{"x", i % 640}, {"y", i % 480}}},
                    });
    }
    return object;
  }();
  return data;
}

void BM_StandardCodec_EncodeDecode(benchmark::State& state) {
  const StandardMessageCodec codec;
  const EncodableValue& data = encodableData();
  qsizetype bytes = 0;
  for (auto _ : state) {
    const QByteArray encoded = codec.encodeMessage(data);
    EncodableValue decoded = codec.decodeMessage(encoded);
    // Keeps the decoded value alive so the decode cannot be optimised away.
    benchmark::DoNotOptimize(decoded);
    // The input never changes, so every iteration's encoded size is the same and keeping the last
    // one is enough.
    bytes = encoded.size();
  }
  // Throughput counts this codec's own encoded size, which differs from the JSON text's, so the
  // two MB/s figures measure different byte counts; entries/s and the time ratio compare the same
  // work.
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.counters["encoded_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StandardCodec_EncodeDecode)->Unit(benchmark::kMillisecond);

void BM_QJsonDocument_EncodeDecode(benchmark::State& state) {
  const QJsonObject& data = jsonData();
  qsizetype bytes = 0;
  for (auto _ : state) {
    // Compact output leaves out indentation and line breaks, so the JSON side's encoded size holds
    // no whitespace.
    const QByteArray encoded = QJsonDocument(data).toJson(QJsonDocument::Compact);
    QJsonDocument decoded = QJsonDocument::fromJson(encoded);
    benchmark::DoNotOptimize(decoded);
    bytes = encoded.size();
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * kEntries);
  state.counters["encoded_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_QJsonDocument_EncodeDecode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestrix::bench::RatioReporter reporter({{"BM_StandardCodec_EncodeDecode", "BM_QJsonDocument_EncodeDecode",
                                           "standard codec against QJsonDocument, encode + decode"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
