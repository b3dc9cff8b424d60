/*
 * Runs the App inside a simulated phone window and serves the control socket that drives it. The
 * constructor sets up the QML view and, without a settings file, starts the local servers, keeping
 * any failure for later. start() runs startApp, which builds each simulated device service on the
 * host side of the message channels, registers plugins, creates the secure store, engine binding,
 * device and UI driver, registers the control commands and then awaits the App's start-up.
 * Coroutines copy the shared alive_ flag and check it after each co_await, because the shell may
 * be destroyed while they wait. Three events (first frame, awaited item, finished start-up) each
 * set a flag and call quitIfDone, which exits once all requested ones hold.
 */
#include "host_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <stdexcept>
#include <QTextStream>
#include <qcoro/qcorosignal.h>

#include "analytics/native_host/deep_link_event_source.h"
#include "analytics/native_host/native_context_host_api.h"
#include "app/entry_point.h"
#include "end_host_if_start_fails.h"
#include "platform/async/detach.h"
#include "host_plugin_registrar.h"
#include "item_shown_watch.h"
#include "keyring_library_preload.h"
#include "local_services.h"
#include "multimedia_speaker.h"
#include "native_context_profile.h"
#include "permission_command.h"
#include "push_actions.h"
#include "platform/device/active_device_profile.h"
#include "platform/connectivity/simulated_network.h"
#include "platform/permissions/simulated_permissions.h"
#include "platform/push/notification_device_permission.h"
#include "platform/push/simulated_push_service.h"
#include "platform/navigation/screen_metrics.h"
#include "platform/system_chrome/simulated_system_chrome.h"
#include "platform/async/clock.h"
#include "platform/audio_player/resource_asset.h"
#include "platform/audio_player/simulated_audio_player.h"
#include "platform/clipboard/simulated_clipboard.h"
#include "platform/gyroscope/simulated_gyroscope.h"
#include "platform/haptics/simulated_haptic_feedback.h"
#include "platform/system_volume/simulated_system_volume.h"
#include "platform/jailbreak/simulated_jailbreak_detector.h"
#include "platform/ad_blocker/simulated_ad_blocker.h"
#include "platform/camera/simulated_camera.h"
#include "platform/url_launcher/simulated_url_launcher.h"
#include "kestrix_core/config/application_core_config.h"
#include "lifecycle_feed.h"
#include "simulated_device.h"
#include "control_socket.h"
#include "screenshot_file.h"
#include "tutorial_video_commands.h"
#include "ui_driver.h"
#include "platform/engine/engine_binding.h"
#include "platform/logging/capped_for_log.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "platform/secure_store/keychain_availability.h"
#include "platform/secure_store/keychain_secure_store.h"
#include "platform/secure_store/locked_secure_store.h"
#include "platform/secure_store/pending_secure_store.h"
#include "tessaly/plugin_idfa_plugin.h"
#include "tessaly/simulated_tracking_services.h"

namespace kestrix::host {
namespace {

// The service name under which both the availability probe and the keychain store work, so the
// probe checks the same place secrets go.
const QString kKeychainService = QStringLiteral("Kestrix Anti Spy");
// Logical window size in portrait; landscape uses its transpose, 844 by 390.
const QSize kPortraitScreen(390, 844);

// One stream on stderr shared by every message; callers flush after writing so a message is out
// before a possible exit.
QTextStream& err() {
  static QTextStream stream(stderr);
  return stream;
}

// The App acts on its push actions only; any other action is refused with their list.
void requireKnownPushAction(const QString& action) {
  const QStringList known = knownPushActions();
  if (known.contains(action)) return;
  // The unknown action goes through cappedForLog before it is echoed in the error, followed by the
  // comma-separated list of accepted actions.
  throw std::invalid_argument(QStringLiteral("Unknown push action '%1'. Actions: %2")
                                  .arg(platform::cappedForLog(action), known.join(QStringLiteral(", ")))
                                  .toStdString());
}

}  // namespace

// localServices_ is started from options_, trace_ and wifi_, and view_ is built on engine_;
// members initialize in declaration order, so those must be declared before the members that use
// them.
HostShell::HostShell(HostOptions options, HostDeviceProfile profile, LocalServices::Kept keptByServices,
                     SimulatedWifi wifi, std::shared_ptr<platform::StartUpTrace> trace, ControlSocket& controlSocket)
    : options_(std::move(options)),
      controlSocket_(controlSocket),
      profile_(std::move(profile)),
      trace_(std::move(trace)),
      wifi_(std::move(wifi)),
      localServices_(startLocalServices(std::move(keptByServices))),
      view_(&engine_, nullptr) {
  // The engine does not take ownership of the factory, so networkAccess_ must stay alive as long
  // as engine_ uses it.
  engine_.setNetworkAccessManagerFactory(&networkAccess_);
  view_.setTitle(QStringLiteral("Kestrix Anti Spy"));
  view_.setResizeMode(QQuickView::SizeRootObjectToView);
  // An initial portrait size; showScreen later sets it again together with the screen metrics.
  view_.resize(kPortraitScreen);
}

// With a settings file the App uses the servers named there, so no local servers start and nullptr
// is returned; every later use checks localServices_ first. A failure is stored in startFailure_
// instead of escaping the constructor, and startApp rethrows it so it is reported like any other
// start failure. The trace step begun here is ended by watchLocalServices.
std::unique_ptr<LocalServices> HostShell::startLocalServices(LocalServices::Kept kept) {
  if (!options_.settingsFile.isEmpty()) return nullptr;
  trace_->begin(QStringLiteral("local services"));
  try {
    return std::make_unique<LocalServices>(LocalServices::filesFor(options_), std::move(kept), options_.freshServices,
                                           wifi_.cameras);
  } catch (...) {
    startFailure_ = std::current_exception();
    return nullptr;
  }
}

HostShell::~HostShell() {
  *alive_ = false;
  // The App goes first, while the host's side of every channel still answers: its screens,
  // then its services (they end with the engine binding).
  ui_.reset();
  // Unloading the root component destroys the App's QML objects before the binding they depend on.
  view_.setSource(QUrl());
  lifecycleFeed_.reset();
  binding_.reset();
  // Its tasks that awaited the host have gone with it: an answer must not resume one.
  messengers_.appSide().forgetRequestsInFlight();
  // Its last messages (cancelled subscriptions) still reach the host's handlers. Only the
  // channels' events are delivered: a network answer that arrives now must not resume work
  // of the App that has gone.
  QCoreApplication::sendPostedEvents(&messengers_.hostSide());
  QCoreApplication::sendPostedEvents(&messengers_.appSide());
}

// Gives one of three stores: a locked profile gets a store that refuses everything, without any
// probe; a working keychain gets the keychain store; otherwise secrets live in memory until the
// host exits. The probe waits for keyringProbeMayStart_, which completes on the first frame or
// when PendingSecureStore reports that the App needs a secret.
QCoro::Task<std::shared_ptr<platform::SecureStore>> HostShell::openSecureStore(bool locked) {
  if (locked) {
    err() << "The device's keychain is locked: it refuses every request.\n";
    err().flush();
    co_return std::make_shared<platform::LockedSecureStore>();
  }
  // A local copy of the shared flag, since the coroutine may resume after this shell has been
  // destroyed.
  const std::shared_ptr<bool> alive = alive_;
  keyringLibrary_ = std::make_unique<KeyringLibraryPreload>();
  // No wait when the signal has already completed, e.g. when the first frame was shown before this
  // point.
  if (!keyringProbeMayStart_.isCompleted()) {
    co_await qCoro(&keyringProbeMayStart_, &platform::CompletionSignal::completed);
    // A null store is returned when the shell is gone, because nothing remains to use it.
    if (!*alive) co_return std::shared_ptr<platform::SecureStore>();
  }
  trace_->begin(QStringLiteral("keyring probe"));
  const bool keychainWorks = co_await platform::isKeychainAvailable(kKeychainService);
  if (!*alive) co_return std::shared_ptr<platform::SecureStore>();  // the shell is gone: nobody waits
  trace_->end(QStringLiteral("keyring probe"));
  if (keychainWorks) {
    co_return std::make_shared<platform::KeychainSecureStore>(kKeychainService);
  }
  err() << "No keyring is available: secrets are kept in memory for this run only.\n";
  err().flush();
  co_return std::make_shared<platform::InMemorySecureStore>(platform::InMemorySecureStore::Lifetime::thisRun);
}

// Called by the engine binding with the App's root component. On a load error the QML errors are
// printed and the view is never shown; startApp then notices the hidden window and ends the host
// with exit code 1.
void HostShell::showRoot(const QUrl& rootComponent) {
  trace_->begin(QStringLiteral("QML load of the root"));
  view_.setSource(rootComponent);
  trace_->end(QStringLiteral("QML load of the root"));
  if (view_.status() == QQuickView::Error) {
    for (const QQmlError& error : view_.errors()) err() << error.toString() << '\n';
    err().flush();
    return;
  }
  trace_->begin(QStringLiteral("first frame"));
  // Single-shot, so only the first swapped frame counts as the first frame.
  QObject::connect(&view_, &QQuickWindow::frameSwapped, qApp, [this] { firstFrameShown(); }, Qt::SingleShotConnection);
  if (!options_.quitWhenShown.isEmpty()) {
    // This trace step is ended in awaitedItemShown.
    trace_->begin(options_.quitWhenShown + QStringLiteral(" shown"));
    const auto* watch = new ItemShownWatch(view_, options_.quitWhenShown);
    QObject::connect(watch, &ItemShownWatch::shown, qApp, [this] { awaitedItemShown(); });
  }
  // Shown only after the connections are made, so the first frameSwapped cannot be missed.
  view_.show();
}

// Runs detached and is started only when localServices_ exists. It ends the trace step begun in
// startLocalServices once the servers run; a failure of running() propagates to
// endHostIfStartFails, which ends the host.
QCoro::Task<> HostShell::watchLocalServices() {
  const std::shared_ptr<bool> alive = alive_;
  co_await localServices_->running();
  if (*alive) trace_->end(QStringLiteral("local services"));
}

// Besides tracing, the first frame lets the keyring probe start. With --quit-after-start, a line
// is also printed on stdout for a caller to wait for.
void HostShell::firstFrameShown() {
  trace_->end(QStringLiteral("first frame"));
  firstFrameShown_ = true;
  keyringProbeMayStart_.complete();
  if (!options_.quitAfterStart) return;
  QTextStream(stdout) << "first frame swapped" << Qt::endl;
  quitIfDone();
}

// Prints "<objectName> shown", the line the --quit-when-shown help promises.
void HostShell::awaitedItemShown() {
  trace_->end(options_.quitWhenShown + QStringLiteral(" shown"));
  awaitedItemShown_ = true;
  QTextStream(stdout) << options_.quitWhenShown << " shown" << Qt::endl;
  quitIfDone();
}

// Reached only from startApp, once the App has run and its window is visible.
void HostShell::startUpFinished() {
  startUpFinished_ = true;
  quitIfDone();
}

// The three callers can arrive in any order, so each sets its flag first and this checks them all.
// Example with both options: frame first, so start-up is not finished and this returns; start-up
// then finishes, but the item is not shown yet; the item then shows and exit(0) runs. With neither
// option this never quits.
void HostShell::quitIfDone() {
  const bool awaitsFirstFrame = options_.quitAfterStart;
  const bool awaitsItem = !options_.quitWhenShown.isEmpty();
  if (!awaitsFirstFrame && !awaitsItem) return;
  if (!startUpFinished_ || (awaitsFirstFrame && !firstFrameShown_) || (awaitsItem && !awaitedItemShown_)) return;
  QCoreApplication::exit(0);
}

// The insets are turned by swapping sides: QMarginsF takes left, top, right, bottom, so portrait
// insets (left 0, top 47, right 0, bottom 34) become landscape (left 47, top 0, right 34, bottom
// 0).
void HostShell::showScreen(bool portrait) {
  // The phone's screen in portrait; turned, the window and the safe-area insets turn with it.
  const QSize size = portrait ? kPortraitScreen : kPortraitScreen.transposed();
  // Reads the profile installed by startDeviceServices, so this must run after
  // installDeviceProfile, as its first call at the end of that method does.
  const QMarginsF insets = platform::activeDeviceProfile().safeAreaInsets;
  view_.resize(size);
  auto& metrics = platform::ScreenMetrics::instance();
  metrics.setViewSize(QSizeF(size));
  metrics.setSafeAreaInsets(portrait ? insets : QMarginsF(insets.top(), insets.left(), insets.bottom(), insets.right()));
}

void HostShell::registerPlugins() {
  HostPluginRegistrar registrar(messengers_.hostSide());
  tessaly::PluginIdfaPlugin::registerWithRegistrar(
      registrar, std::make_shared<tessaly::SimulatedTrackingServices>(profile_.tracking));
  // The context is computed anew on each request from the current profile, window size, pixel
  // ratio and connection, so rotations and network switches show in later answers. It reads
  // network_, which startDeviceServices creates before this runs.
  analytics::NativeContextHostApi::setUp(messengers_.hostSide(), [this](bool collectDeviceId) {
    return nativeContextFor(platform::activeDeviceProfile(), view_.size(), view_.devicePixelRatio(),
                            network_->connection(), collectDeviceId);
  });
  // Kept for the "link" command, which reports each deep link to analytics.
  analyticsLinks_ = analytics::DeepLinkEventSource::install(messengers_.hostSide());
}

// Every simulated service gets the App's identifier as its prefix and answers on the host side of
// the channels. The order matters: the device profile is installed before anything reads it, push_
// exists before the notification permission is built on it, and showScreen runs only once the
// system chrome exists.
void HostShell::startDeviceServices() {
  const QString prefix = core::ApplicationCoreConfig().applicationIdentifier();
  platform::installDeviceProfile(profile_.device);
  push_ = std::make_unique<platform::SimulatedPushService>(messengers_.hostSide(), prefix, profile_.push);
  permissions_ = std::make_unique<platform::SimulatedPermissions>(messengers_.hostSide(), prefix, profile_.permissions,
                                                                  [this] { appSettingsOpened(); });
  // Notification permission is not kept by the permissions service itself but by an object built
  // on the push service.
  permissions_->keepElsewhere(platform::Permission::notification,
                              std::make_unique<platform::NotificationDevicePermission>(*push_));
  systemChrome_ = std::make_unique<platform::SimulatedSystemChrome>(
      messengers_.hostSide(), prefix,
      [this](platform::DeviceOrientation orientation) { showScreen(platform::isPortrait(orientation)); });
  showScreen(true);
  network_ = std::make_unique<platform::SimulatedNetwork>(messengers_.hostSide(), prefix, profile_.connectivity);
  startUrlLauncherAndClipboard(prefix);
  startSoundAndMotion(prefix);
  startDeviceCheckServices(prefix);
  startAdBlocker(prefix);
  startCamera(prefix);
}

void HostShell::startDeviceCheckServices(const QString& prefix) {
  jailbreak_ =
      std::make_unique<platform::SimulatedJailbreakDetector>(messengers_.hostSide(), prefix, profile_.jailbreak);
  // A copy of the profile's files (article to optional version) that the "latest-ios" command
  // edits and lists. The files are only served while local servers run.
  latestIosVersions_ = profile_.latestIosVersions;
  if (!localServices_) return;
  for (auto it = latestIosVersions_.files.cbegin(); it != latestIosVersions_.files.cend(); ++it) {
    localServices_->serveLatestIosVersion(it.key(), it.value());
  }
}

void HostShell::startAdBlocker(const QString& prefix) {
  adBlocker_ = std::make_unique<platform::SimulatedAdBlocker>(
      messengers_.hostSide(), prefix, profile_.adBlocker,
      platform::SharedRuleFile(options_.dataDirectory), platform::AdBlockerRuleSource::bundled(),
      platform::Clock::system(), options_.dataDirectory + QStringLiteral("/safari-settings.json"));
}

void HostShell::startCamera(const QString& prefix) {
  // The camera's view is a fixed image bundled in the Qt resources.
  camera_ = std::make_unique<platform::SimulatedCamera>(messengers_.hostSide(), prefix, profile_.camera,
                                                        QImage(QStringLiteral(":/host/camera_view.png")));
}

void HostShell::startUrlLauncherAndClipboard(const QString& prefix) {
  platform::SimulatedUrlLauncher::Browser browser;
  // Without --open-web-links the Browser stays empty, and the launcher only records openings.
  if (options_.openWebLinks) browser = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  urlLauncher_ = std::make_unique<platform::SimulatedUrlLauncher>(
      messengers_.hostSide(), prefix, profile_.urlLauncher, std::move(browser));
  clipboard_ = std::make_unique<platform::SimulatedClipboard>(messengers_.hostSide(), prefix);
}

void HostShell::startSoundAndMotion(const QString& prefix) {
  haptics_ = std::make_unique<platform::SimulatedHapticFeedback>(messengers_.hostSide(), prefix);
  audioPlayer_ = std::make_unique<platform::SimulatedAudioPlayer>(
      messengers_.hostSide(), prefix, profile_.audioPlayer, platform::Clock::system(),
      platform::readResourceAsset, std::make_unique<MultimediaSpeaker>());
  systemVolume_ = std::make_unique<platform::SimulatedSystemVolume>(
      messengers_.hostSide(), prefix, profile_.systemVolume);
  gyroscope_ = std::make_unique<platform::SimulatedGyroscope>(
      messengers_.hostSide(), prefix, profile_.gyroscope, platform::Clock::system());
}

// device_ exists only once startApp has created it; a call before then only prints the message.
void HostShell::appSettingsOpened() {
  // As on the phone, the settings app takes the screen: the App goes to the background until
  // a person brings it back ("foreground"), having changed answers with "permission".
  err() << "The App opened its page in the system settings.\n";
  err().flush();
  if (device_) device_->sendToBackground();
}

// Registers every control command, then listens on the socket last, so no client command can
// arrive before all are registered. Handlers report failure by throwing; requireArgument rejects
// an empty argument and done turns a false result into an error carrying its message. The handlers
// dereference device_, ui_ and the services, which startApp creates before calling this.
void HostShell::listenForControl() {
  auto requireArgument = [](const QString& argument, const char* what) {
    if (argument.isEmpty()) throw std::invalid_argument(std::string("Missing ") + what);
  };
  auto done = [](bool ok, const char* failure) -> QJsonValue {
    if (!ok) throw std::runtime_error(failure);
    return QJsonValue(true);
  };
  control_.addCommand("lock", "lock", "locks the phone; true", [this](const QString&) { device_->lock(); return QJsonValue(true); });
  control_.addCommand("unlock", "unlock", "unlocks the phone; true", [this](const QString&) { device_->unlock(); return QJsonValue(true); });
  control_.addCommand("background", "background", "sends the App to the background; true",
                      [this](const QString&) { device_->sendToBackground(); return QJsonValue(true); });
  control_.addCommand("foreground", "foreground", "brings the App back to the foreground; true",
                      [this](const QString&) { device_->bringToForeground(); return QJsonValue(true); });
  // [=, this] copies the helper lambdas requireArgument and done into the handler.
  control_.addCommand("link", "link <url>", "opens the App by a deep link; true", [=, this](const QString& url) {
    requireArgument(url, "link");
    // Opening the App by a link also tells its analytics, which keeps links until it listens.
    analyticsLinks_->sendLink(QString(), url);
    return done(device_->deliverLink(url), "The App is not listening for links");
  });
  control_.addCommand("universal-link", "universal-link <url>", "hands the App a universal link; true", [=, this](const QString& url) {
    requireArgument(url, "link");
    return done(device_->deliverUniversalLink(url), "The App is not listening for universal links");
  });
  control_.addCommand("push", "push <action>", "delivers a push message with one of the App's actions (open_breaches_list_page, open_os_update_page, open_jailbreak_page, open_recommendation_page, open_spyware_scan_page, open_screen_unlock_page); true", [=, this](const QString& action) {
    requireArgument(action, "action");
    // Checked before delivery is detached, so an unknown action fails at once, while a known one
    // answers true without waiting for delivery.
    requireKnownPushAction(action);
    detach(push_->deliverAction(action), QStringLiteral("push action"));
    return QJsonValue(true);
  });
  control_.addCommand("permission", "permission [<permission> <status>]", "changes a permission as a person does in the system settings; every permission's status",
                      [this](const QString& argument) { return permissionCommand(*permissions_, argument); });
  control_.addCommand("rotate", "rotate landscape|portrait", "turns the phone (the App keeps to portrait); the orientation and the window's size", [this](const QString& turn) {
    if (turn != QLatin1String("landscape") && turn != QLatin1String("portrait")) {
      throw std::invalid_argument("Turn to landscape or portrait");
    }
    // The answer reports the orientation that rotate returned, not the one asked for, and the
    // window size read after the turn.
    const auto orientation = systemChrome_->rotate(turn == QLatin1String("portrait")
                                                       ? platform::DeviceOrientation::portraitUp
                                                       : platform::DeviceOrientation::landscapeLeft);
    return QJsonValue(QJsonObject{
        {"orientation", platform::isPortrait(orientation) ? "portrait" : "landscape"},
        {"width", view_.width()},
        {"height", view_.height()}});
  });
  control_.addCommand("items", "items", "the visible items with an object name, in painting order: [{objectName, text}], the text as shown", [this](const QString&) {
    QJsonArray items;
    for (const UiDriver::VisibleItem& item : ui_->visibleItems()) {
      items.append(QJsonObject{{"objectName", item.objectName}, {"text", item.text}});
    }
    return QJsonValue(items);
  });
  // An awaited command, because tapping waits for the item to settle. The name is taken by value
  // so it stays valid across the co_await.
  control_.addAwaitedCommand("tap", "tap <objectName>", "taps the middle of the first visible item of that name once it has stopped moving, scrolled into view first (also from where its list cuts it off, out from under what floats over its list, such as the bottom bar, and out of the bottom safe-area inset); true, or an error saying where an item outside the window lies, what covers it, that it is disabled or that it keeps moving", [=, this](QString name) -> QCoro::Task<QJsonValue> {
    requireArgument(name, "object name");
    const bool tapped = co_await ui_->tap(name);
    co_return done(tapped, "No visible item has that object name");
  });
  control_.addCommand("scroll", "scroll <objectName>", "scrolls the first visible list or page of that name to its end; true", [=, this](const QString& name) {
    requireArgument(name, "object name");
    return done(ui_->scrollToEnd(name), "No visible list or page has that object name");
  });
  control_.addCommand("type", "type <text>", "types any Unicode text into the item with the keyboard focus; true", [=, this](const QString& text) {
    requireArgument(text, "text");
    return done(ui_->typeText(text), "No item has the keyboard focus");
  });
  control_.addCommand("clear", "clear", "empties the text field with the keyboard focus as a person does (selects all its text, then deletes it); true", [=, this](const QString&) {
    return done(ui_->clearText(), "No item has the keyboard focus");
  });
  control_.addCommand("back", "back", "plays the phone's back action on what is drawn on top: a dialog, sheet or popup closes as its own dismissal would, else the top page; true, or an error naming the surface that cannot be closed so", [this](const QString&) { ui_->back(); return QJsonValue(true); });
  control_.addCommand("screenshot", "screenshot <file.png>", "saves the window as a PNG file, mode 0600: a bare name ending in .png goes into the data directory as a new file or over a PNG file there (an earlier screenshot), never over another of its files; any other name is an absolute path, held to the same in the data directory; never through a symbolic link at the file, nor into /proc, /sys or /dev; true", [=, this](const QString& path) {
    requireArgument(path, "file name");
    // Taken before the file is opened: a window that cannot be grabbed leaves a file as it was.
    const QImage shot = ui_->screenshot();
    if (shot.isNull()) throw std::runtime_error("The window could not be grabbed");
    // openScreenshotFile applies the data-directory and path rules given in the help text.
    const std::unique_ptr<QFile> file = openScreenshotFile(options_.dataDirectory, path);
    return done(shot.save(file.get(), "PNG"), "The screenshot could not be saved");
  });
  addUrlLauncherAndClipboardCommands();
  addSoundAndMotionCommands();
  addNetworkCommand();
  addDeviceCheckCommands();
  addTutorialVideoCommands();
  addAdBlockerCommands();
  addCameraCommand();
  addAccountServiceCommands();
  control_.addCommand("quit", "quit", "ends the host; true", [](const QString&) {
    // Queued so the command returns its answer first; the event loop ends on a later turn.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return QJsonValue(true);
  });
  control_.listen(controlSocket_.descriptor());
}

void HostShell::addUrlLauncherAndClipboardCommands() {
  control_.addCommand("opened", "opened", "the URLs the App asked to open: [{url, opened}]", [this](const QString&) {
    QJsonArray openings;
    for (const platform::SimulatedUrlLauncher::Opening& opening : urlLauncher_->openings()) {
      openings.append(QJsonObject{{"url", opening.url}, {"opened", opening.opened}});
    }
    return QJsonValue(openings);
  });
  // Apps come and go on the phone: the hidden-app scan finds them by their schemes.
  const auto installCommand = [this](bool installed) {
    return [this, installed](const QString& scheme) {
      if (scheme.trimmed().isEmpty() || scheme.contains(u':') || scheme.contains(u' ')) {
        throw std::invalid_argument("Name one URL scheme, without a colon");
      }
      urlLauncher_->setInstalled(scheme.trimmed(), installed);
      return QJsonValue(QJsonArray::fromStringList(urlLauncher_->installedSchemes()));
    };
  };
  control_.addCommand("install", "install <scheme>", "an app of that URL scheme comes onto the phone; the installed schemes", installCommand(true));
  control_.addCommand("uninstall", "uninstall <scheme>", "that app leaves the phone; the installed schemes", installCommand(false));
  control_.addCommand("clipboard", "clipboard", "the phone's clipboard text, null while empty", [this](const QString&) {
    const std::optional<QString>& text = clipboard_->text();
    // An unset optional means the clipboard is empty, answered as JSON null.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
  });
}

void HostShell::addSoundAndMotionCommands() {
  control_.addCommand("audio", "audio", "what the phone's players hold: {players: [{player, asset, state, looping, volume}], systemVolume, audible}", [this](const QString&) {
    QJsonArray players;
    for (const platform::SimulatedAudioPlayer::Playback& playback : audioPlayer_->players()) {
      players.append(QJsonObject{{"player", playback.player},
                                 {"asset", playback.asset ? QJsonValue(*playback.asset) : QJsonValue()},
                                 {"state", platform::playbackStateName(playback.state)},
                                 {"looping", playback.looping},
                                 {"volume", playback.volume}});
    }
    return QJsonValue(QJsonObject{{"players", players}, {"systemVolume", systemVolume_->level()},
                                  {"audible", MultimediaSpeaker::hasAudioOutput()}});
  });
  // Without an argument this only reports. A non-number is refused; the parsed number goes to
  // setLevel as it is.
  control_.addCommand("volume", "volume [<0..1>]", "turns the phone's media volume as a person does; {volume, indicatorShown}", [this](const QString& argument) {
    if (!argument.isEmpty()) {
      bool number = false;
      const double level = argument.toDouble(&number);
      if (!number) throw std::invalid_argument("Give a volume from 0 to 1");
      systemVolume_->setLevel(level);
    }
    return QJsonValue(QJsonObject{{"volume", systemVolume_->level()}, {"indicatorShown", systemVolume_->indicatorShown()}});
  });
  const auto motion = [this](const platform::RotationRate& rate) {
    const bool sent = gyroscope_->move(rate);
    const auto period = gyroscope_->samplingPeriod();
    return QJsonValue(QJsonObject{{"sent", sent},
                                  {"samplingPeriodMs", period ? QJsonValue(qint64(period->count())) : QJsonValue()}});
  };
  // Needs exactly three space-separated numbers; the loop stops at the first one that fails to
  // parse. Example: "0.1 0 -0.2" sends rates 0.1, 0 and -0.2, while "1 2" or "1 x 2" is refused.
  control_.addCommand("move", "move <x> <y> <z>", "the phone turns at these rates (rad/s) for one gyroscope reading; {sent, samplingPeriodMs}", [motion](const QString& argument) {
    const QStringList axes = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double rates[3] = {};
    bool numbers = axes.size() == 3;
    for (qsizetype i = 0; numbers && i < 3; ++i) rates[i] = axes[i].toDouble(&numbers);
    if (!numbers) throw std::invalid_argument("Give three rotation rates in rad/s");
    return motion({rates[0], rates[1], rates[2]});
  });
  // Sends a default-constructed RotationRate.
  control_.addCommand("still", "still", "one gyroscope reading of a phone lying still; {sent, samplingPeriodMs}", [motion](const QString&) { return motion({}); });
  control_.addCommand("haptics", "haptics", "the haptic feedbacks the App gave, oldest first", [this](const QString&) {
    QJsonArray kinds;
    for (const platform::HapticKind kind : haptics_->performed()) kinds.append(platform::hapticKindName(kind));
    return QJsonValue(kinds);
  });
}

void HostShell::addDeviceCheckCommands() {
  control_.addCommand("jailbreak", "jailbreak [yes|no|none|fail]", "sets the device's jailbreak answer; the answer and the number of checks made", [this](const QString& name) {
    // Without an argument the answer is only reported.
    if (!name.isEmpty()) {
      const auto answer = platform::jailbreakAnswerNamed(name);
      if (!answer) throw std::invalid_argument("Answer yes, no, none or fail");
      jailbreak_->setAnswer(*answer);
    }
    return QJsonValue(QJsonObject{{"answer", platform::jailbreakAnswerName(jailbreak_->answer())},
                                  {"checks", jailbreak_->checks()}});
  });
  // Example: "<article> none" stores an empty version for that article and passes it on to the
  // server. Both parts are checked, and so is the presence of local servers, before the map is
  // changed, so a refused command leaves the listed files as they were.
  control_.addCommand("latest-ios", "latest-ios [<article> <version>|none]", "serves (or, with none, removes) a latest-version file of the local content service; all of them", [this](const QString& argument) {
    if (!argument.isEmpty()) {
      const QStringList parts = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (parts.size() != 2) throw std::invalid_argument("Give an article and a version (or none)");
      if (!localServices_) throw std::runtime_error("The content service is not played here (--settings)");
      const std::optional<QString> version =
          parts[1] == QLatin1String("none") ? std::nullopt : std::optional<QString>(parts[1]);
      latestIosVersions_.files.insert(parts[0], version);
      localServices_->serveLatestIosVersion(parts[0], version);
    }
    return QJsonValue(latestIosVersions_.toJson());
  });
}

void HostShell::addTutorialVideoCommands() {
  control_.addCommand("tutorial-videos", "tutorial-videos", "the tutorial-video address and what the local tutorial-video host answered: {baseUrl, requests: [{method, path, status}]}", [this](const QString&) {
    // Gets a null pointer when no local servers run.
    return tutorialVideosCommand(localServices_.get());
  });
  control_.addCommand("file-cache", "file-cache [fetch <path>]", "with fetch, downloads the tutorial video at that path through the App's file cache; the files it holds: [{key, url, etag, file, validTill}]", fileCacheCommand);
}

void HostShell::addAdBlockerCommands() {
  control_.addCommand("ad-blocker-extension", "ad-blocker-extension [on|off]", "switches the content-blocker extension in Safari's settings; the ad blocker's status and its rule file", [this](const QString& argument) {
    // Only "on" and "off" switch the extension; an empty argument only reports, and anything else
    // is refused.
    if (argument == QLatin1String("on") || argument == QLatin1String("off")) {
      adBlocker_->setExtensionEnabled(argument == QLatin1String("on"));
    } else if (!argument.isEmpty()) {
      throw std::invalid_argument("Switch the extension on or off");
    }
    return QJsonValue(adBlocker_->statusJson());
  });
  control_.addCommand("ad-blocker-activation", "ad-blocker-activation ok|fail [<message>]", "tells the App how loading the blocking rules went; true", [this](const QString& argument) {
    // The first word is the outcome and the rest is the message. Example: "fail rules too large"
    // sends failure with "rules too large"; a bare "ok" sends success with no message.
    const QString outcome = argument.section(QLatin1Char(' '), 0, 0);
    if (outcome != QLatin1String("ok") && outcome != QLatin1String("fail")) {
      throw std::invalid_argument("Say ok or fail, then the error message if you like");
    }
    const QString message = argument.section(QLatin1Char(' '), 1).trimmed();
    detach(adBlocker_->sendActivationFinished(outcome == QLatin1String("ok"),
                                              message.isEmpty() ? std::nullopt : std::optional<QString>(message)),
           QStringLiteral("ad-blocker activation report"));
    return QJsonValue(true);
  });
}

void HostShell::addAccountServiceCommands() {
  control_.addAwaitedCommand("account", "account <email>", "the local account backend holds an account for that address, as after a sign-up; true, or an error when the backend cannot keep it", [this](QString email) -> QCoro::Task<QJsonValue> {
    // Trimmed first, so an address of only spaces is refused as empty.
    email = email.trimmed();
    if (email.isEmpty()) throw std::invalid_argument("Give an e-mail address");
    if (!localServices_) throw std::runtime_error("The account backend is not played here (--settings)");
    co_await localServices_->addAccount(email);
    co_return true;
  });
  control_.addCommand("web-profile", "web-profile <email> <json>", "the local profile service answers that web profile (survey concerns, skipOnboarding) for the account; true", [this](const QString& argument) {
    const qsizetype space = argument.indexOf(QLatin1Char(' '));
    if (space <= 0) throw std::invalid_argument("Give an e-mail address and a JSON object");
    const QByteArray json = argument.mid(space + 1).trimmed().toUtf8();
    if (!QJsonDocument::fromJson(json).isObject()) throw std::invalid_argument("The web profile is one JSON object");
    if (!localServices_) throw std::runtime_error("The profile service is not played here (--settings)");
    localServices_->setWebProfile(argument.left(space), json);
    return QJsonValue(true);
  });
  control_.addCommand("geo-country", "geo-country <country code> [<city>]", "the local geo service places the user in that country (\"US\" at start); true", [this](const QString& argument) {
    const qsizetype space = argument.indexOf(QLatin1Char(' '));
    // The code is the first word and must be two characters long; the rest, trimmed, is the city,
    // or an empty QString when there is none.
    const QString code = space < 0 ? argument : argument.left(space);
    if (code.size() != 2) throw std::invalid_argument("Give a two-letter country code");
    if (!localServices_) throw std::runtime_error("The geo service is not played here (--settings)");
    localServices_->setGeoCountry(code, space < 0 ? QString() : argument.mid(space + 1).trimmed());
    return QJsonValue(true);
  });
}

void HostShell::addCameraCommand() {
  control_.addCommand("camera", "camera [none|back|frontAndBack]", "changes the phone's cameras; the cameras and the shots taken: {cameras, shots: [{camera, takenAt, bytes}]}", [this](const QString& name) {
    if (!name.isEmpty()) {
      // Without an argument the cameras are left as they are and only reported, together with
      // every shot taken.
      const auto cameras = platform::cameraSetNamed(name);
      if (!cameras) throw std::invalid_argument("Give none, back or frontAndBack");
      camera_->setCameras(*cameras);
    }
    QJsonArray shots;
    for (const platform::SimulatedCamera::Shot& shot : camera_->shots()) {
      shots.append(QJsonObject{{"camera", shot.camera},
                               {"takenAt", shot.takenAt.toString(Qt::ISODateWithMs)},
                               {"bytes", qint64(shot.size)}});
    }
    return QJsonValue(QJsonObject{{"cameras", platform::cameraSetName(camera_->cameras())}, {"shots", shots}});
  });
}

void HostShell::addNetworkCommand() {
  control_.addCommand("network", "network [wifi|mobile|none]", "switches the phone's connection; the connection and the Wi-Fi facts", [this](const QString& name) {
    if (!name.isEmpty()) {
      const auto connection = platform::simulatedConnectionNamed(name);
      if (!connection) throw std::invalid_argument("Connect to wifi, mobile or none");
      network_->connectTo(*connection);
    }
    // An unset fact is answered as JSON null.
    const auto fact = [](const std::optional<QString>& value) { return value ? QJsonValue(*value) : QJsonValue(); };
    return QJsonValue(QJsonObject{{"connection", platform::connectionKindName(network_->connection())},
                                  {"wifiIPv4", fact(network_->wifiIPv4())},
                                  {"wifiName", fact(network_->wifiName())}});
  });
}

// Wraps startApp so that a failure thrown by it ends the host, with the error written to stderr.
QCoro::Task<> HostShell::start() { return endHostIfStartFails(startApp(), alive_, err()); }

QCoro::Task<> HostShell::startApp() {
  const std::shared_ptr<bool> alive = alive_;
  // A failure kept by the constructor while starting the local servers surfaces here, before
  // anything else starts.
  if (startFailure_) std::rethrow_exception(startFailure_);
  trace_->begin(QStringLiteral("device services"));
  startDeviceServices();
  registerPlugins();
  trace_->end(QStringLiteral("device services"));
  // The keyring is probed once the first frame is on screen, or as soon as the App needs a
  // secret; the App's calls to the secure store wait for the answer.
  secureStore_ = std::make_unique<platform::PendingSecureStore>(openSecureStore(profile_.lockedKeychain),
                                                                [this] { keyringProbeMayStart_.complete(); });
  trace_->begin(QStringLiteral("engine binding"));
  // The binding gets the App side of the channels, while every simulated service listens on the
  // host side.
  binding_ = std::make_unique<platform::EngineBinding>(platform::EngineBinding::Setup{
      &engine_, &messengers_.appSide(), secureStore_.get(), options_.dataDirectory,
      [this](const QUrl& root) { showRoot(root); }, trace_});
  lifecycleFeed_ = std::make_unique<LifecycleFeed>(view_, *binding_);
  device_ = std::make_unique<SimulatedDevice>(messengers_.hostSide(), *binding_,
                                              core::ApplicationCoreConfig().applicationIdentifier(),
                                              options_.launchLink, options_.universalLink);
  ui_ = std::make_unique<UiDriver>(view_);
  listenForControl();
  trace_->end(QStringLiteral("engine binding"));

  // Settings are applied before the App's start-up below, because the App reads them from its
  // first step; the servers keep starting in the detached watch.
  if (localServices_) {
    // The App reads its server settings from its first step on; the servers may still be
    // starting, and a server that cannot start stops the host.
    localServices_->applySettings();
    kestrix::detach(endHostIfStartFails(watchLocalServices(), alive_, err()), QStringLiteral("local services"));
  }

  co_await kestrix::main();
  // The shell may have been destroyed while start-up ran; nothing below may touch it then.
  if (!*alive) co_return;

  // Start-up counts as failed if the App never ran or the window is hidden, as after a root that
  // failed to load in showRoot; the host then exits with code 1.
  if (!binding_->hasRunApp() || !view_.isVisible()) {
    err() << "The App finished start-up without showing a window"
          << (binding_->hasRunApp() ? " (its root screen failed to load)" : "")
          << ". Its failure reports are in " << QDir::toNativeSeparators(options_.dataDirectory)
          << ".\n";
    err().flush();
    QCoreApplication::exit(1);
  } else {
    startUpFinished();
  }
}

}  // namespace kestrix::host
