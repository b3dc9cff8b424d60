#pragma once

#include <qcoro/qcorotask.h>

#include "kestrix_core/remote_config/remote_config.h"

namespace kestrix::app {

// The second half of start-up: creates every repository once, in the fixed order, asks for
// the tracking and notification permissions, starts the deep-link intake, starts the widget
// tree inside the crash reporter's app runner, handles the push message that launched the
// app and initialises the account. Catches nothing. When the host tears the App down while
// this runs, it stops at its next step with StartUpStopped.
QCoro::Task<> bootstrap(core::RemoteConfig remoteConfig);

}  // namespace kestrix::app
