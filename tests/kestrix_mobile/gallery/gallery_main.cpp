// Renders the screens of the features (the *.gallery files under tests/kestrix_mobile)
// offscreen to <output directory>/<name>.png (see gallery_runner.h). Scenes see, besides
// the kit's context properties, `galleryDashboard` (a DashboardModel whose total is 61.5,
// "Very Good"), `galleryRootCubit` (the root tab's holder, on `areas`), and the hidden-app
// scan's `galleryScanCubit` / `galleryScanArea` (the shipped catalogue, seven apps found, one
// ignored) and `galleryEmptyScanCubit` (nothing found).
//   kestrix_mobile_gallery <output directory> <gallery directory>

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "gallery_runner.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_fixture.h"
#include "platform/async/fake_clock.h"

int main(int argc, char** argv) {
  kestrix::platform::FakeClock clock;
  std::unique_ptr<DashboardFixture> dashboard;
  std::unique_ptr<kestrix::mobile::DashboardModel> model;
  std::unique_ptr<kestrix::mobile::DashboardRootCubit> rootCubit;
  std::unique_ptr<SpywareScanFixture> scan;
  std::unique_ptr<SpywareScanFixture> emptyScan;
  const auto prepare = [&](QQmlEngine& engine) {
    dashboard = std::make_unique<DashboardFixture>(clock, 61.5);
    model = std::make_unique<kestrix::mobile::DashboardModel>(*dashboard->dashboard);
    rootCubit = std::make_unique<kestrix::mobile::DashboardRootCubit>();
    engine.rootContext()->setContextProperty(QStringLiteral("galleryDashboard"), model.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryRootCubit"), rootCubit.get());
    const auto catalogue = QCoro::waitFor(kestrix::core::loadIosScanCatalogue());
    scan = std::make_unique<SpywareScanFixture>(
        clock, catalogue, QSet<QString>{"mspylite", "cocospy", "flexispy", "qustodio", "life360", "bark", "anydesk"});
    emptyScan = std::make_unique<SpywareScanFixture>(clock, catalogue);
    QCoro::waitFor(scan->repo->scan());
    QCoro::waitFor(emptyScan->repo->scan());
    for (const auto& app : scan->repo->getLastScannedApps()) {
      if (app.bundleId == QLatin1String("com.bark.app")) QCoro::waitFor(scan->repo->ignoreApp(app));
    }
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScanCubit"), scan->cubit.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScanArea"), scan->area.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryEmptyScanCubit"), emptyScan->cubit.get());
  };
  const auto registerTypes = [] {
    kestrix::mobile::registerDashboardTypes();
    kestrix::mobile::registerSpywareScanTypes();
  };
  return runGallery(argc, argv,
                    {{QStringLiteral("Kestrix.Dashboard"), QStringLiteral("Kestrix.SpywareScan")}, registerTypes, prepare});
}
