#pragma once

#include <QString>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

#include "app/guarded_start_up.h"
#include "kestrix_core/remote_config/remote_config.h"

namespace kestrix::platform {
class CrashReporter;
}

namespace kestrix {

// The guarded steps of start-up, in their order: crash reporting (installing and starting
// `crashReporter`, which cannot fail), local storage (the App's directories and the
// analytics wrapper first), the push service, remote configuration, the account backend
// client, install attribution (its attribution started, not awaited), analytics, `_main` and
// the universal-link intake. Each step uses what the ones before it made. Local files go
// under `dataDirectory`.
std::vector<app::StartUpStep> startUpSteps(const QString& dataDirectory,
                                           std::shared_ptr<platform::CrashReporter> crashReporter);

namespace app {

// The system-bar style, then bootstrap with the remote configuration.
QCoro::Task<> _main(core::RemoteConfig remoteConfig);

// The universal-link intake: reports the launching link and every later one to analytics.
QCoro::Task<> intakeUniversalLinks();

}  // namespace app
}  // namespace kestrix
