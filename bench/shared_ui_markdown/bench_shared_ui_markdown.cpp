// The Markdown step pages on the longest step text of the English catalogue: the bare md4c
// parse, the block model built from it, and a whole StepsWidget created and laid out
// (parse, QML items, text layout), in one run. The closing lines give the time ratios of
// the block model and of one page against the bare parse.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <md4c.h>

#include "l10n/app_localizations.h"
#include "shared_ui/kit/register_shared_ui_types.h"
#include "shared_ui/markdown/markdown_parser.h"
#include "support/quick_benchmark_app.h"
#include "support/ratio_reporter.h"

using kestrix::shared_ui::MarkdownParser;

namespace {

// The longest text of the catalogue that holds a Markdown list: a step text.
const QString& longestStepText() {
  static const QString text = [] {
    QFile file(kestrix::l10n::AppLocalizations::family().resourcePath(QStringLiteral("en")));
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    const QJsonObject catalogue = QJsonDocument::fromJson(file.readAll()).object();
    const QRegularExpression list(QStringLiteral("(^|\\n)\\s*(\\d+\\.|[-*])\\s"));
    QString longest;
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
      const QString value = it.value().toString();
      if (value.size() > longest.size() && list.match(value).hasMatch()) longest = value;
    }
    return longest;
  }();
  return text;
}

MarkdownParser::Options stepsOptions() {
  MarkdownParser::Options options;
  options.imageHeight = 24;
  options.boldLinks = true;
  return options;
}

void BM_BareMd4cParse(benchmark::State& state) {
  const QByteArray utf8 = longestStepText().toUtf8();
  MD_PARSER parser{};
  parser.flags = MD_FLAG_STRIKETHROUGH | MD_FLAG_PERMISSIVEAUTOLINKS | MD_FLAG_NOHTML;
  parser.enter_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
  parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
  parser.enter_span = [](MD_SPANTYPE, void*, void*) { return 0; };
  parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
  parser.text = [](MD_TEXTTYPE, const MD_CHAR*, MD_SIZE size, void* total) {
    *static_cast<MD_SIZE*>(total) += size;
    return 0;
  };
  for (auto _ : state) {
    MD_SIZE total = 0;
    md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &total);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_BareMd4cParse)->Unit(benchmark::kMicrosecond);

void BM_BlockModel(benchmark::State& state) {
  const MarkdownParser parser(stepsOptions());
  for (auto _ : state) {
    auto blocks = parser.parse(longestStepText());
    benchmark::DoNotOptimize(blocks);
  }
}
BENCHMARK(BM_BlockModel)->Unit(benchmark::kMicrosecond);

// Runs every pending polish of the subtree, children first: the layout of the page.
void layOut(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) layOut(child);
  item->ensurePolished();
}

void BM_StepsPage(benchmark::State& state) {
  kestrix::shared_ui::registerSharedUiTypes();
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(390, 844);
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import Kestrix.SharedUi
StepsWidget { width: 358 }
)",
                    QUrl(QStringLiteral("qrc:/bench/StepsPage.qml")));
  if (!component.isReady()) {
    state.SkipWithError(qPrintable(component.errorString()));
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"text", longestStepText()}}));
    auto* page = qobject_cast<QQuickItem*>(object.get());
    page->setParentItem(window.contentItem());
    layOut(page);
    benchmark::DoNotOptimize(page->height());
  }
}
BENCHMARK(BM_StepsPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  kestrix::bench::QuickBenchmarkApp app(argc, argv);
  std::printf("step text: %lld characters\n", static_cast<long long>(longestStepText().size()));
  kestrix::bench::RatioReporter reporter({
      {"BM_BlockModel", "BM_BareMd4cParse", "block model against the bare md4c parse"},
      {"BM_StepsPage", "BM_BareMd4cParse", "one laid-out steps page against the bare md4c parse"},
  });
  return app.run(reporter);
}
