#pragma once

#include <QQmlEngine>
#include <QQuickView>
#include <exception>
#include <memory>

#include <qcoro/qcorotask.h>

#include "control_server.h"
#include "host_device_profile.h"
#include "host_options.h"
#include "latest_ios_versions.h"
#include "local_services.h"
#include "simulated_wifi.h"
#include "platform/async/completion_signal.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/engine/start_up_trace.h"
#include "shared_ui/network_image/local_only_network_access_factory.h"

namespace kestrix::analytics {
class DeepLinkEventSource;
}

namespace kestrix::platform {
class EngineBinding;
class SecureStore;
class SimulatedAudioPlayer;
class SimulatedAdBlocker;
class SimulatedClipboard;
class SimulatedGyroscope;
class SimulatedHapticFeedback;
class SimulatedJailbreakDetector;
class SimulatedCamera;
class SimulatedPermissions;
class SimulatedNetwork;
class SimulatedPushService;
class SimulatedSystemChrome;
class SimulatedSystemVolume;
class SimulatedUrlLauncher;
}  // namespace kestrix::platform

namespace kestrix::host {

class ControlSocket;
class LifecycleFeed;
class KeyringLibraryPreload;
class SimulatedDevice;
class UiDriver;

// Plays the phone's host application: owns the engine, the phone-sized window, the native
// side of the channels and the device's keychain, creates the engine binding and starts the
// App through its entry point, with the settings of its options already applied, on the
// phone of `profile` on the Wi-Fi network `wifi` already joined; its start-up steps go to
// `trace`. The local services (unless a settings file names the servers) start with what
// they kept on earlier runs, `keptByServices`, as read at start. The control interface takes
// its connections from `controlSocket`, which outlives the shell.
class HostShell {
 public:
  HostShell(HostOptions options, HostDeviceProfile profile, LocalServices::Kept keptByServices, SimulatedWifi wifi,
            std::shared_ptr<platform::StartUpTrace> trace, ControlSocket& controlSocket);
  ~HostShell();

  // Starts the App; quits the application with a non-zero status when the App finishes
  // start-up without having shown its window, and ends the host when the start fails
  // (endHostIfStartFails()). The shell may be destroyed while this runs: the App then stops
  // its start-up quietly.
  QCoro::Task<> start();

 private:
  // The steps of start(); throws what stops them.
  QCoro::Task<> startApp();
  // The device's keychain: the keyring when it works, else secrets for this run only; a
  // `locked` keychain refuses every request.
  QCoro::Task<std::shared_ptr<platform::SecureStore>> openSecureStore(bool locked);
  void registerPlugins();
  void startDeviceServices();
  void startUrlLauncherAndClipboard(const QString& prefix);
  // The phone's speaker, media volume, gyroscope and vibration motor; the machine's own sound
  // output plays along only where it has one.
  void startSoundAndMotion(const QString& prefix);
  void listenForControl();
  // The App asked for its page in the system settings.
  void appSettingsOpened();
  void addUrlLauncherAndClipboardCommands();
  // "audio", "volume [<0..1>]", "move <x> <y> <z>", "still" and "haptics".
  void addSoundAndMotionCommands();
  // "account <email>", "web-profile <email> <json>" and "geo-country <code> [<city>]": what
  // the local account, profile and geo services hold.
  void addAccountServiceCommands();
  // "network [wifi|mobile|none]": switches the phone's connection; answers the network's state.
  void addNetworkCommand();
  // The device check's side of the phone: the jailbreak answer and the latest-version files.
  void startDeviceCheckServices(const QString& prefix);
  // "jailbreak [yes|no|none|fail]" and "latest-ios [<article> <version>|none]".
  void addDeviceCheckCommands();
  // "tutorial-videos" and "file-cache [fetch <path>]".
  void addTutorialVideoCommands();
  // The browser's content blocker: the extension switch of the profile and the rule file in
  // the extension's container under the data directory.
  void startAdBlocker(const QString& prefix);
  // "ad-blocker-extension [on|off]" and "ad-blocker-activation ok|fail [<message>]".
  void addAdBlockerCommands();
  // The phone's cameras (the profile's "cameras"), which picture the fixture view.
  void startCamera(const QString& prefix);
  // "camera [none|back|frontAndBack]": changes the cameras; answers them and the shots taken.
  void addCameraCommand();
  // Unless a settings file names the servers, the local services, with what they kept.
  std::unique_ptr<LocalServices> startLocalServices(LocalServices::Kept kept);
  // Ends the local services' trace step once they run; fails when they cannot start.
  QCoro::Task<> watchLocalServices();
  void showRoot(const QUrl& rootComponent);
  // With --quit-after-start: once the root's first frame is on screen, says so on stdout.
  void firstFrameShown();
  // With --quit-when-shown: a frame shows the item it names; says so on stdout.
  void awaitedItemShown();
  void startUpFinished();
  // With --quit-after-start or --quit-when-shown: quits once start-up has finished and every
  // frame they wait for is on screen, whichever comes last.
  void quitIfDone();
  void showScreen(bool portrait);

  HostOptions options_;
  ControlSocket& controlSocket_;
  HostDeviceProfile profile_;
  // Printed to stderr when asked for; shared with the App's start-up, which may outlive the shell.
  std::shared_ptr<platform::StartUpTrace> trace_;
  // A failure to make the local services, which fails start().
  std::exception_ptr startFailure_;
  // Joined before the shell is made, so the local services open their sockets on its network.
  SimulatedWifi wifi_;
  // Made before the window, so the local servers (which take a while to start) are up sooner.
  std::unique_ptr<LocalServices> localServices_;
  // QML fetches nothing from the network itself; outlives the engine.
  shared_ui::LocalOnlyNetworkAccessFactory networkAccess_;
  QQmlEngine engine_;
  QQuickView view_;
  platform::LocalMessengerPair messengers_;
  std::unique_ptr<platform::SecureStore> secureStore_;
  std::unique_ptr<platform::EngineBinding> binding_;
  std::unique_ptr<LifecycleFeed> lifecycleFeed_;  // goes before the binding it feeds
  std::unique_ptr<SimulatedDevice> device_;
  std::unique_ptr<platform::SimulatedPushService> push_;
  std::unique_ptr<platform::SimulatedPermissions> permissions_;
  std::unique_ptr<platform::SimulatedSystemChrome> systemChrome_;
  std::unique_ptr<platform::SimulatedUrlLauncher> urlLauncher_;
  std::unique_ptr<platform::SimulatedClipboard> clipboard_;
  std::unique_ptr<platform::SimulatedHapticFeedback> haptics_;
  std::unique_ptr<platform::SimulatedAudioPlayer> audioPlayer_;
  std::unique_ptr<platform::SimulatedSystemVolume> systemVolume_;
  std::unique_ptr<platform::SimulatedGyroscope> gyroscope_;
  std::unique_ptr<platform::SimulatedNetwork> network_;
  std::unique_ptr<platform::SimulatedJailbreakDetector> jailbreak_;
  std::unique_ptr<platform::SimulatedCamera> camera_;
  LatestIosVersions latestIosVersions_;
  std::unique_ptr<platform::SimulatedAdBlocker> adBlocker_;
  std::unique_ptr<UiDriver> ui_;
  std::shared_ptr<analytics::DeepLinkEventSource> analyticsLinks_;
  ControlServer control_;
  // False once the shell is being destroyed; start() holds a copy, so it can tell after any
  // await (a quit during start-up ends the event loop while the App is still starting).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool firstFrameShown_ = false;
  bool awaitedItemShown_ = false;
  // Opens at the first frame, or sooner when the App first needs a secret: the keyring probe
  // waits behind it, off the first frame's path.
  platform::CompletionSignal keyringProbeMayStart_;
  std::unique_ptr<KeyringLibraryPreload> keyringLibrary_;
  bool startUpFinished_ = false;
};

}  // namespace kestrix::host
