// Loading the eight compiled-in catalogues and switching the application's language,
// each against a bare QJsonDocument parse of the same files, in one run. The closing
// lines give the time ratios: full load against bare parse of all eight files, and one
// language switch against a bare parse of one file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <vector>

#include "l10n/app_localizations.h"
#include "l10n/catalogue_loader.h"
#include "l10n/localization_scope.h"
#include "support/ratio_reporter.h"

using namespace kestrix::l10n;

namespace {

const QStringList& languages() { return AppLocalizations::family().languages; }

const std::vector<QByteArray>& catalogueFiles() {
  static const std::vector<QByteArray> files = [] {
    std::vector<QByteArray> bytes;
    for (const QString& language : languages()) {
      QFile file(AppLocalizations::family().resourcePath(language));
      if (!file.open(QIODevice::ReadOnly)) std::abort();
      bytes.push_back(file.readAll());
    }
    return bytes;
  }();
  return files;
}

qsizetype totalBytes() {
  qsizetype total = 0;
  for (const QByteArray& file : catalogueFiles()) total += file.size();
  return total;
}

void BM_BareJsonParse_AllEight(benchmark::State& state) {
  const auto& files = catalogueFiles();
  for (auto _ : state) {
    for (const QByteArray& file : files) {
      QJsonDocument document = QJsonDocument::fromJson(file);
      benchmark::DoNotOptimize(document);
    }
  }
  state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_BareJsonParse_AllEight)->Unit(benchmark::kMillisecond);

// Reading the resources, checking every key against the schema, splitting the
// placeholders and building each language's plural rules.
void BM_LoadAllEightCatalogues(benchmark::State& state) {
  for (auto _ : state) {
    for (const QString& language : languages()) {
      auto catalogue = loadCatalogue(AppLocalizations::family(), language);
      benchmark::DoNotOptimize(catalogue);
    }
  }
  state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_LoadAllEightCatalogues)->Unit(benchmark::kMillisecond);

// One switch of the running application's language (catalogues already loaded), with one
// text and one plural message read afterwards, as a rebuilt screen would.
void BM_SwitchLanguage(benchmark::State& state) {
  LocalizationScope scope(QStringLiteral("en"));
  for (const QString& language : languages()) scope.setLanguageCode(language);
  qsizetype next = 0;
  for (auto _ : state) {
    scope.setLanguageCode(languages()[next]);
    next = (next + 1) % languages().size();
    QString title = scope.texts()->commonNext();
    QString count = scope.texts()->sarvBreachesCount(3);
    benchmark::DoNotOptimize(title);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestrix::bench::RatioReporter reporter({
      {"BM_LoadAllEightCatalogues", "BM_BareJsonParse_AllEight", "load of all eight catalogues against a bare JSON parse of them"},
      {"BM_SwitchLanguage", "BM_BareJsonParse_AllEight", "one language switch against a bare JSON parse of one catalogue", 8},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
