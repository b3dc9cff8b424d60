#include "app/entry_point.h"

#include <QUrl>
#include <memory>

#include "app/local_storage.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/sentry_setup.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/crash/active_crash_reporter.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/paths/app_paths.h"

namespace kestrix {
namespace {

const QUrl kRootComponent(QStringLiteral("qrc:/Kestrix/App/Main.qml"));

// The services the App reports to, installed before anything may report.
void installReportingServices(const QString& dataRoot) {
  const platform::AppPaths paths(dataRoot);
  platform::installCrashReporter(
      std::make_shared<platform::LocalCrashReporter>(paths.applicationSupportDir()));
  // Analytics events are recorded in memory until the analytics pipeline is attached.
  platform::installAnalyticsService(std::make_shared<platform::RecordingAnalyticsService>());
}

}  // namespace

QCoro::Task<> main() {
  auto& binding = platform::EngineBinding::instance();
  binding.addObserver(&platform::applicationStateObserver());
  std::exception_ptr failure;
  try {
    installReportingServices(binding.dataDirectory());
    co_await core::initSentry();
    co_await app::initHive(binding.dataDirectory());
    co_await core::initSentryApp([&binding] { binding.runApp(kRootComponent); });
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) co_await core::captureExceptionWithEventAsync(failure, QStringLiteral("MainError"));
}

}  // namespace kestrix
