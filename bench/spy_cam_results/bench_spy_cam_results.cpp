// The hidden-camera detector's results view, created and laid out in a phone-sized offscreen
// window: with 1,000 devices (a busy network), with 10, and a plain list view of 1,000
// rectangles as the floor a list of that length costs, in one run. The closing lines give the
// ratios of the 1,000-device view against both, and its time against the 50 ms it may take.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "l10n/localization_scope.h"
#include "support/quick_benchmark_app.h"
#include "support/ratio_reporter.h"

namespace {

constexpr double kGoalSeconds = 0.050;

// `count` devices as the state holder gives them: the first tenth suspicious (numbered within
// their group), the rest trusted.
QVariantMap devices(int count) {
  QVariantList trusted;
  QVariantList suspicious;
  for (int i = 0; i < count; ++i) {
    QVariantList& group = i % 10 == 0 ? suspicious : trusted;
    group.append(QVariantMap{{"number", group.size() + 1},
                             {"address", QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1)}});
  }
  return {{"trustedDevices", trusted}, {"suspiciousDevices", suspicious}};
}

// Runs every pending polish of the subtree, children first: the layout of the view. Answers
// the number of items in the subtree.
int layOut(QQuickItem* item) {
  int items = 1;
  for (QQuickItem* child : item->childItems()) items += layOut(child);
  item->ensurePolished();
  return items;
}

// Creates the scene `qml` with `properties` in a 390 x 844 window and lays it out, once per
// iteration; the counter "items" is the number of items the laid-out view holds.
void createAndLayOut(benchmark::State& state, const QByteArray& qml, const QVariantMap& properties) {
  kestrix::mobile::registerSpyCamDetectorTypes();
  kestrix::l10n::LocalizationScope localization(QStringLiteral("en"));
  QQmlEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("l10n"), &localization);
  QQuickWindow window;
  window.resize(390, 844);
  QQmlComponent component(&engine);
  component.setData(qml, QUrl(QStringLiteral("qrc:/bench/Results.qml")));
  if (!component.isReady()) {
    state.SkipWithError(qPrintable(component.errorString()));
    return;
  }
  int items = 0;
  for (auto _ : state) {
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto* view = qobject_cast<QQuickItem*>(object.get());
    view->setParentItem(window.contentItem());
    layOut(view);  // makes the rows that show
    items = layOut(view);  // and lays them out
    object.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["items"] = items;
}

constexpr char kResults[] = R"(
import QtQuick
import Kestrix.SpyCamDetector
ResultsView { width: 348; height: 702; networkName: "Home"; texts: l10n.texts }
)";

void BM_Results1000(benchmark::State& state) { createAndLayOut(state, kResults, devices(1000)); }
BENCHMARK(BM_Results1000)->Unit(benchmark::kMillisecond);

void BM_Results10(benchmark::State& state) { createAndLayOut(state, kResults, devices(10)); }
BENCHMARK(BM_Results10)->Unit(benchmark::kMillisecond);

void BM_PlainList1000(benchmark::State& state) {
  createAndLayOut(state, R"(
import QtQuick
ListView {
    width: 348; height: 702
    model: 1000
    delegate: Rectangle { width: 348; height: 72; color: "#6552CC" }
}
)",
                  {});
}
BENCHMARK(BM_PlainList1000)->Unit(benchmark::kMillisecond);

// The usual table and ratios, then the 1,000-device view's own time against its goal.
class ResultsReporter : public kestrix::bench::RatioReporter {
 public:
  using RatioReporter::RatioReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_name.function_name == "BM_Results1000" && run.run_type == Run::RT_Iteration && !run.error_occurred) {
        seconds_ = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    RatioReporter::ReportRuns(runs);
  }

  void Finalize() override {
    RatioReporter::Finalize();
    if (seconds_ > 0) {
      std::printf("1,000 devices created and laid out: %.2f ms (goal: within %.0f ms, %s)\n", seconds_ * 1000,
                  kGoalSeconds * 1000, seconds_ <= kGoalSeconds ? "met" : "missed");
    }
    std::fflush(stdout);
  }

 private:
  double seconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  kestrix::bench::QuickBenchmarkApp app(argc, argv);
  ResultsReporter reporter({
      {"BM_Results1000", "BM_Results10", "results view, 1,000 devices against 10"},
      {"BM_Results1000", "BM_PlainList1000", "results view, 1,000 devices against a plain list of 1,000 rectangles"},
  });
  return app.run(reporter);
}
