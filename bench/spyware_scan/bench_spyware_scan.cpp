// The hidden-app catalogue at a size well beyond the shipped one: 500 entries with 10 KB
// icons. Parsing it strictly, and parsing it then scanning a phone with 50 of its apps
// installed (50 icons decoded, every entry probed), each against a bare QJsonDocument parse
// of the same text, side by side in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include "kestrix_core/spyware_scan/ios_scan_catalogue.h"
#include "kestrix_core/spyware_scan/ios_scan_helper.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "support/ratio_reporter.h"

using namespace kestrix::core;

namespace {

constexpr int kEntries = 500;
constexpr int kInstalled = 50;
constexpr int kIconBytes = 10 * 1024;

const QByteArray& catalogueText() {
  static const QByteArray text = [] {
    QByteArray icon(kIconBytes, '\0');
    for (int i = 0; i < icon.size(); ++i) icon[i] = char((i * 131) & 0xFF);
    const QString iconText = QString::fromLatin1(icon.toBase64());
    QJsonArray entries;
    for (int i = 0; i < kEntries; ++i) {
      entries.append(QJsonObject{
          {"id", i},
          {"name", QStringLiteral("App %1").arg(i)},
          {"isAppStore", true},
          {"type", i % 3 == 0 ? "dangerous" : i % 3 == 1 ? "parental" : "other"},
          {"bundleId", QStringLiteral("com.example.app%1").arg(i)},
          {"urlScheme", QStringLiteral("app%1").arg(i)},
          {"imageBase64", iconText},
          {"description", QStringLiteral("Watches the phone of whoever carries it.")},
          {"risksList", QJsonArray{QJsonObject{{"id", 1}, {"name", "Tracking"}, {"description", "Follows you"}}}}});
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
  }();
  return text;
}

QSet<QString> installedSchemes() {
  QSet<QString> schemes;
  for (int i = 0; i < kInstalled; ++i) schemes.insert(QStringLiteral("app%1").arg(i * (kEntries / kInstalled)));
  return schemes;
}

void BM_BareJsonParse(benchmark::State& state) {
  const QByteArray& text = catalogueText();
  for (auto _ : state) {
    QJsonDocument document = QJsonDocument::fromJson(text);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

void BM_ParseCatalogue(benchmark::State& state) {
  const QByteArray& text = catalogueText();
  for (auto _ : state) {
    QList<IosScanItemsDataModel> catalogue = parseIosScanCatalogue(text);
    benchmark::DoNotOptimize(catalogue);
  }
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

// The launcher answers at once, so the time is the detector's own: lookups, probe URLs,
// icon decoding and the results.
void BM_ParseAndScan(benchmark::State& state) {
  const QByteArray& text = catalogueText();
  kestrix::platform::RecordingUrlLauncher launcher(installedSchemes());
  for (auto _ : state) {
    IosScanHelper helper(parseIosScanCatalogue(text), launcher);
    QList<ScannedApplication> found = QCoro::waitFor(helper.scan({}));
    if (found.size() != kInstalled) std::abort();
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ParseAndScan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestrix::bench::RatioReporter reporter({
      {"BM_ParseCatalogue", "BM_BareJsonParse", "strict parse of 500 entries against a bare JSON parse"},
      {"BM_ParseAndScan", "BM_BareJsonParse", "parse and scan with 50 installed against a bare JSON parse"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
