// Switching the App's language on a laid-out sign-in page against laying out the same page
// once: the first page of the sign-in flow is created and laid out in English (the
// reference), or, created once, switched between English and Arabic (mirrored) and laid out
// again, as the language sheet does. The closing line gives the switch's time over one
// layout; the switch is meant to stay under 50 ms.
#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/scripted_account_use_case.h"
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "l10n/localization_scope.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "support/quick_benchmark_app.h"
#include "support/ratio_reporter.h"

namespace {

constexpr char kPage[] = R"(
import QtQuick
import Kestrix.LoginFlow
LoginRootView {
    width: 390; height: 844
    bloc: benchBloc
    texts: benchLanguage.texts
    LayoutMirroring.enabled: benchLanguage.rightToLeft
    LayoutMirroring.childrenInherit: true
}
)";

// Runs every pending polish of the subtree, children first: the layout of the page.
void layOut(QQuickItem* item) {
  for (QQuickItem* child : item->childItems()) layOut(child);
  item->ensurePolished();
}

// The page's world: the flow on its first page and the App's language.
struct Scene {
  kestrix::platform::InMemorySnapshotStore store;
  ScriptedAccountUseCase useCase;
  kestrix::mobile::LoginBloc bloc{useCase, false, &store};
  kestrix::l10n::LocalizationScope language;
  QQmlEngine engine;
  QQuickWindow window;
  QQmlComponent component{&engine};

  Scene() {
    kestrix::mobile::registerLoginFlowTypes();
    engine.rootContext()->setContextProperty(QStringLiteral("benchBloc"), &bloc);
    engine.rootContext()->setContextProperty(QStringLiteral("benchLanguage"), &language);
    window.resize(390, 844);
    component.setData(kPage, QUrl(QStringLiteral("qrc:/bench/LoginPage.qml")));
  }

  std::unique_ptr<QQuickItem> create() {
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    if (page) {
      page->setParentItem(window.contentItem());
      layOut(page.get());
    }
    return page;
  }
};

void BM_LayOutSignInPage(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    auto page = scene.create();
    if (!page) {
      state.SkipWithError(qPrintable(scene.component.errorString()));
      return;
    }
    benchmark::DoNotOptimize(page->height());
  }
}
BENCHMARK(BM_LayOutSignInPage)->Unit(benchmark::kMillisecond);

void BM_SwitchLanguage(benchmark::State& state) {
  Scene scene;
  auto page = scene.create();
  if (!page) {
    state.SkipWithError(qPrintable(scene.component.errorString()));
    return;
  }
  bool arabic = false;
  for (auto _ : state) {
    arabic = !arabic;
    scene.language.setLanguageCode(arabic ? QStringLiteral("ar") : QStringLiteral("en"));
    layOut(page.get());
    benchmark::DoNotOptimize(page->height());
  }
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  kestrix::bench::QuickBenchmarkApp app(argc, argv);
  kestrix::bench::RatioReporter reporter({
      {"BM_SwitchLanguage", "BM_LayOutSignInPage", "language switch of a laid-out page against one layout", 1,
       "the switch itself under 50 ms"},
  });
  return app.run(reporter);
}
