// The cost of making a small record durable: an awaited put into a record box (append of one
// checksummed frame + fdatasync, with the occasional compaction) against a bare atomic
// write + fsync of the same bytes with QSaveFile. The closing lines give the time ratios.
//
// Files go to a temporary directory under KESTRIX_BENCH_DIR, or the current directory when
// unset: flushing to a RAM disk would measure nothing.

#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/storage/binary_writer.h"
#include "platform/storage/record_store.h"
#include "platform/storage/type_adapter.h"
#include "support/ratio_reporter.h"

using namespace kestrix::platform;

namespace {

// A small settings record: one date-time field in the field-list layout.
struct ScanSettings {
  QDateTime lastScanDate;
};

class ScanSettingsAdapter : public TypeAdapter<ScanSettings> {
 public:
  int typeId() const override { return 20; }
  ScanSettings read(BinaryReader& reader) const override {
    return {reader.readFields().value(0).toDateTime()};
  }
  void write(BinaryWriter& writer, const ScanSettings& value) const override {
    writer.writeFields({{0, value.lastScanDate}});
  }
};

QTemporaryDir& benchDirectory() {
  static QTemporaryDir directory(
      QDir(qEnvironmentVariable("KESTRIX_BENCH_DIR", QDir::currentPath()))
          .filePath("bench-XXXXXX"));
  return directory;
}

ScanSettings record(qint64 n) {
  return {QDateTime::fromMSecsSinceEpoch(1700000000000 + n, Qt::UTC)};
}

void putIntoBox(benchmark::State& state, std::optional<QByteArray> key) {
  RecordStore store;
  store.registerAdapter(std::make_shared<ScanSettingsAdapter>());
  store.init(benchDirectory().filePath(key ? "encrypted" : "plain"));
  Box<ScanSettings> box = QCoro::waitFor(store.openBox<ScanSettings>("repos_settings_key", key));
  qint64 n = 0;
  for (auto _ : state) {
    QCoro::waitFor(box.put("Spyware scan", record(++n)));
  }
  if (box.get("Spyware scan")->lastScanDate != record(n).lastScanDate) {
    state.SkipWithError("the put did not land");
  }
}

void BM_BoxPut(benchmark::State& state) { putIntoBox(state, std::nullopt); }

void BM_EncryptedBoxPut(benchmark::State& state) { putIntoBox(state, QByteArray(32, 'k')); }

void BM_SaveFileWrite(benchmark::State& state) {
  RecordStore store;
  store.registerAdapter(std::make_shared<ScanSettingsAdapter>());
  const QString path = benchDirectory().filePath("save_file.bin");
  qint64 n = 0;
  for (auto _ : state) {
    BinaryWriter writer(store.adapters());
    writer.write(QVariant::fromValue(record(++n)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writer.data()) != writer.data().size() ||
        !file.commit()) {
      state.SkipWithError("QSaveFile failed");
      break;
    }
  }
}

BENCHMARK(BM_BoxPut)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_EncryptedBoxPut)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  kestrix::bench::RatioReporter reporter({
      {"BM_BoxPut", "BM_SaveFileWrite", "durable put", 1, "aim <= 1.5"},
      {"BM_EncryptedBoxPut", "BM_SaveFileWrite", "durable encrypted put", 1, "aim <= 1.5"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
