// Loading the eight compiled-in catalogues and switching the application's language,
// each against a bare QJsonDocument parse of the same files, in one run. The closing
// lines give the time ratios: full load against bare parse of all eight files, and one
// language switch against a bare parse of one file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "l10n/app_localizations.h"
#include "l10n/catalogue_loader.h"
#include "l10n/localization_scope.h"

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

// Prints the usual table, then the time ratios of this run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double bare = time("BM_BareJsonParse_AllEight");
    const double load = time("BM_LoadAllEightCatalogues");
    const double switchOnce = time("BM_SwitchLanguage");
    if (bare > 0 && load > 0)
      std::printf("load of all eight catalogues / bare JSON parse of them: %.2f\n", load / bare);
    if (bare > 0 && switchOnce > 0) {
      std::printf("one language switch / bare JSON parse of one catalogue: %.4f\n", switchOnce / (bare / 8));
    }
  }

 private:
  double time(const std::string& name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
