#include "app/entry_point.h"

#include <memory>

#include "app/guarded_start_up.h"
#include "app/start_up_sequence.h"
#include "app/qml_preload.h"
#include "kestrix_core/config/application_core_config.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/engine/engine_binding.h"
#include "platform/lifecycle/application_state_observer.h"
#include "platform/paths/app_paths.h"
#include "shared_ui/theme/kit_fonts.h"

namespace kestrix {

QCoro::Task<> main() {
  auto& binding = platform::EngineBinding::instance();
  // The first screen's fonts and animation, and the sign-in page's modules, are made ready
  // while the start-up steps run.
  shared_ui::KitFonts::prepare();
  app::preloadQmlFile(binding.qmlEngine(), QStringLiteral("qrc:/Kestrix/App/WelcomeAnimation.qml"));
  app::preloadQmlFile(binding.qmlEngine(), QStringLiteral("qrc:/Kestrix/App/SignInModules.qml"));
  if (!core::CoreConfig::isSet()) core::CoreConfig::setGlobal(std::make_shared<core::ApplicationCoreConfig>());
  binding.addObserver(&platform::applicationStateObserver());

  const QString dataDirectory = binding.dataDirectory();
  // Held here: the host may go while start-up still runs.
  const std::shared_ptr<platform::StartUpTrace> trace = binding.startUpTrace();
  co_await app::runGuarded(startUpSteps(dataDirectory, std::make_shared<platform::LocalCrashReporter>(
                                                           platform::AppPaths::applicationSupportDirOf(dataDirectory))),
                           trace.get());
}

}  // namespace kestrix
