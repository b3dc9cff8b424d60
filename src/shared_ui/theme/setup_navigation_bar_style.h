#pragma once

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class SystemChrome;
}

namespace kestrix::shared_ui {

// The system-bar set-up of start-up: the App draws edge to edge, the screen stays in
// portrait (up or down) and the status bar is transparent; each request is awaited before
// the next. Failures reach the caller.
QCoro::Task<> setupNavigationBarStyle(platform::SystemChrome& chrome);

}  // namespace kestrix::shared_ui
