#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

namespace kestrix::platform {

// For the desktop programs that play the phone (the host, the test runner); the App never
// calls it. Call before the application object exists: embedded web pages (a suspicious
// camera's own page) draw through contexts shared with the application's, which must be asked
// for first. The web engine refuses to start its sandbox as root and ends the process; a phone
// never runs the App as root, this machine may (CI does), and there the engine runs without it.
inline void prepareDesktopWebEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

}  // namespace kestrix::platform
