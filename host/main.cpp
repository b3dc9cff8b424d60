// The Linux host: plays the phone's host application around the Kestrix App.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "control_socket.h"
#include "data_directory_lock.h"
#include "device_profile_file.h"
#include "host_device_profile.h"
#include "host_options.h"
#include "host_shell.h"
#include "local_services.h"
#include "qml_fault_log.h"
#include "settings_files.h"
#include "termination_signals.h"
#include "simulated_wifi.h"
#include "platform/async/detach.h"
#include "platform/engine/desktop_web_engine.h"
#include "platform/engine/start_up_trace.h"
#include "platform/logging/capped_for_log.h"

namespace {

// Without a display the host runs offscreen, fully drivable, and says so.
void chooseDisplay() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::fprintf(stderr, "No display found: running offscreen.\n");
}

QTextStream& err() {
  static QTextStream stream(stderr);
  return stream;
}

// Joins the Wi-Fi network the profile asks for, where the host stands (the home network needs
// a namespace, which only local servers and no desktop browser allow); the phone takes the
// network's own address there when the profile names none.
kestrix::host::SimulatedWifi joinWifi(const kestrix::host::HostOptions& options,
                                      kestrix::host::HostDeviceProfile& profile,
                                      kestrix::platform::StartUpTrace& trace) {
  trace.begin(QStringLiteral("Wi-Fi network"));
  kestrix::host::SimulatedWifi wifi = kestrix::host::SimulatedWifi::join(
      profile.wifi, {.localServers = options.settingsFile.isEmpty(), .desktopBrowser = options.openWebLinks}, err());
  trace.end(QStringLiteral("Wi-Fi network"));
  if (!profile.device.json.contains(QLatin1String("wifiIPv4"))) profile.connectivity.wifiIPv4 = wifi.phoneAddress;
  return wifi;
}

}  // namespace

int main(int argc, char** argv) {
  kestrix::host::installQmlFaultLog();
  chooseDisplay();
  // The web engine itself loads only when a camera's page opens.
  kestrix::platform::prepareDesktopWebEngine();
  QGuiApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrix"));
  QCoreApplication::setApplicationName(QStringLiteral("kestrix"));

  kestrix::host::HostOptions options = kestrix::host::HostOptions::parse(app);
  // Shared with the App's start-up, which may outlive the shell.
  const auto trace = std::make_shared<kestrix::platform::StartUpTrace>(options.traceStartUp ? &err() : nullptr);
  // What the command line names is read and checked first, the whole device profile with
  // every device service's reader, the files the local services kept in the data directory
  // (read once here, and handed to them), whether another host holds the data directory and
  // the path of the control socket, and the Wi-Fi network the profile asks for is joined: a
  // start refused for any of them touches nothing, the data directory included. Then the
  // data directory is this host's before anything in it is written, and the control socket
  // before anything else is touched: a second host on either stops here, leaving the first
  // one's files and control socket as they are, and so does a host whose lock or socket path
  // holds something else (the reason names the path).
  std::optional<kestrix::host::HostDeviceProfile> profile;
  kestrix::host::LocalServices::Kept keptByServices;
  std::optional<kestrix::host::SimulatedWifi> wifi;
  std::optional<kestrix::host::DataDirectoryLock> dataDirectoryLock;
  std::optional<kestrix::host::ControlSocket> controlSocket;
  try {
    // An empty data directory would put the host's files at the file system's root.
    if (options.dataDirectory.isEmpty()) throw std::runtime_error("The data directory (--data-dir) is empty");
    profile.emplace(kestrix::host::HostDeviceProfile::read(options.deviceProfile));
    kestrix::host::applySettingsFiles(options);
    if (options.settingsFile.isEmpty()) {
      keptByServices = kestrix::host::LocalServices::readKept(kestrix::host::LocalServices::filesFor(options),
                                                              options.freshServices);
    }
    kestrix::host::DataDirectoryLock::check(options.dataDirectory);
    kestrix::host::ControlSocket::check(options.controlSocket, options.dataDirectory);
    wifi.emplace(joinWifi(options, *profile, *trace));
    // A socket whose folder stands already is made before the data directory is taken, so a
    // socket that cannot be made there leaves the directory as it was; one in a data
    // directory still to be made follows it.
    if (QFileInfo(QFileInfo(options.controlSocket).absolutePath()).isDir()) controlSocket.emplace(options.controlSocket);
    dataDirectoryLock.emplace(options.dataDirectory);
    if (!controlSocket) controlSocket.emplace(options.controlSocket);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The host cannot start: %s\n", failure.what());
    return 2;
  }
  if (const QStringList unknown = kestrix::host::unknownDeviceProfileKeys(profile->device.json); !unknown.isEmpty()) {
    std::fprintf(stderr, "Warning: no device service reads these keys of the device profile: %s\n",
                 qPrintable(kestrix::platform::cappedForLog(unknown.join(QStringLiteral(", ")))));
  }

  int exitCode = 0;
  {
    const kestrix::host::TerminationSignals terminationSignals;
    kestrix::host::HostShell shell(std::move(options), std::move(*profile), std::move(keptByServices), std::move(*wifi),
                                   trace, *controlSocket);
    QTimer::singleShot(0, &app, [&shell] { kestrix::detach(shell.start(), QStringLiteral("host start")); });
    exitCode = app.exec();
  }
  // What the shell's teardown handed to deleteLater() goes before the application object: the
  // App's network managers each run a thread of their own, which would otherwise still deliver
  // events while the application object is being destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return exitCode;
}
