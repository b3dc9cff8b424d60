// Renders the screens of the features (the *.gallery files under tests/kestrix_mobile)
// offscreen to <output directory>/<name>.png (see gallery_runner.h). Scenes see, besides
// the kit's context properties, `galleryDashboard` (a DashboardModel whose total is 61.5,
// "Very Good") and `galleryRootCubit` (the root tab's holder, on `areas`).
//   kestrix_mobile_gallery <output directory> <gallery directory>

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

#include "gallery_runner.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "platform/async/fake_clock.h"

int main(int argc, char** argv) {
  kestrix::platform::FakeClock clock;
  std::unique_ptr<DashboardFixture> dashboard;
  std::unique_ptr<kestrix::mobile::DashboardModel> model;
  std::unique_ptr<kestrix::mobile::DashboardRootCubit> rootCubit;
  const auto prepare = [&](QQmlEngine& engine) {
    dashboard = std::make_unique<DashboardFixture>(clock, 61.5);
    model = std::make_unique<kestrix::mobile::DashboardModel>(*dashboard->dashboard);
    rootCubit = std::make_unique<kestrix::mobile::DashboardRootCubit>();
    engine.rootContext()->setContextProperty(QStringLiteral("galleryDashboard"), model.get());
    engine.rootContext()->setContextProperty(QStringLiteral("galleryRootCubit"), rootCubit.get());
  };
  const auto registerTypes = [] {
    kestrix::mobile::registerDashboardTypes();
    kestrix::mobile::registerSarvTypes();
  };
  return runGallery(argc, argv,
                    {{QStringLiteral("Kestrix.Dashboard"), QStringLiteral("Kestrix.Sarv")}, registerTypes, prepare});
}
