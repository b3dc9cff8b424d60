// The Linux host: plays the phone's host application around the Kestrix App.
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

#include <unistd.h>

#include "host_options.h"
#include "host_shell.h"
#include "termination_signals.h"
#include "platform/async/detach.h"

namespace {

// Without a display the host runs offscreen, fully drivable, and says so.
void chooseDisplay() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::fprintf(stderr, "No display found: running offscreen.\n");
}

}  // namespace

int main(int argc, char** argv) {
  chooseDisplay();
  // The embedded web pages (a suspicious camera's own page) draw through contexts shared with
  // the application's; they must be asked for before the application object exists. The web
  // engine itself loads only when such a page opens.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The web engine of a suspicious camera's page refuses to start its sandbox as root and
  // ends the process. A phone never runs the App as root; this machine's host may (CI does),
  // and there the engine runs without its sandbox. The App itself never turns it off.
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  QGuiApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrix"));
  QCoreApplication::setApplicationName(QStringLiteral("kestrix"));

  int exitCode = 0;
  {
    const kestrix::host::TerminationSignals terminationSignals;
    kestrix::host::HostShell shell(kestrix::host::HostOptions::parse(app));
    QTimer::singleShot(0, &app, [&shell] { kestrix::detach(shell.start(), QStringLiteral("host start")); });
    exitCode = app.exec();
  }
  // What the shell's teardown handed to deleteLater() goes before the application object: the
  // App's network managers each run a thread of their own, which would otherwise still deliver
  // events while the application object is being destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return exitCode;
}
