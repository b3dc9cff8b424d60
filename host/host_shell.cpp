#include "host_shell.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "app/entry_point.h"
#include "host_plugin_registrar.h"
#include "lifecycle_feed.h"
#include "platform/engine/engine_binding.h"
#include "platform/secure_store/in_memory_secure_store.h"
#include "platform/secure_store/keychain_availability.h"
#include "platform/secure_store/keychain_secure_store.h"
#include "tessaly/plugin_idfa_plugin.h"
#include "tessaly/simulated_tracking_services.h"

namespace kestrix::host {
namespace {

const QString kKeychainService = QStringLiteral("Kestrix Anti Spy");

QTextStream& err() {
  static QTextStream stream(stderr);
  return stream;
}

}  // namespace

HostShell::HostShell(HostOptions options) : options_(std::move(options)), view_(&engine_, nullptr) {
  view_.setTitle(QStringLiteral("Kestrix Anti Spy"));
  view_.setResizeMode(QQuickView::SizeRootObjectToView);
  view_.resize(390, 844);
}

HostShell::~HostShell() = default;

QCoro::Task<std::unique_ptr<platform::SecureStore>> HostShell::openSecureStore() {
  const bool keychainWorks = co_await platform::isKeychainAvailable(kKeychainService);
  if (keychainWorks) {
    co_return std::make_unique<platform::KeychainSecureStore>(kKeychainService);
  }
  err() << "No keyring is available: secrets are kept in memory for this run only.\n";
  err().flush();
  co_return std::make_unique<platform::InMemorySecureStore>();
}

void HostShell::showRoot(const QUrl& rootComponent) {
  view_.setSource(rootComponent);
  if (view_.status() == QQuickView::Error) {
    for (const QQmlError& error : view_.errors()) err() << error.toString() << '\n';
    err().flush();
    return;
  }
  view_.show();
}

void HostShell::quitAfterFirstFrame() {
  QObject::connect(&view_, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(0); },
                   Qt::SingleShotConnection);
}

void HostShell::registerPlugins() {
  HostPluginRegistrar registrar(messengers_.hostSide());
  tessaly::PluginIdfaPlugin::registerWithRegistrar(
      registrar, std::make_shared<tessaly::SimulatedTrackingServices>(tessaly::TrackingDeviceProfile{}));
}

QCoro::Task<> HostShell::start() {
  registerPlugins();
  secureStore_ = co_await openSecureStore();
  binding_ = std::make_unique<platform::EngineBinding>(platform::EngineBinding::Setup{
      &engine_, &messengers_.appSide(), secureStore_.get(), options_.dataDirectory,
      [this](const QUrl& root) { showRoot(root); }});
  lifecycleFeed_ = std::make_unique<LifecycleFeed>(view_, *binding_);

  if (options_.quitAfterStart) quitAfterFirstFrame();
  co_await kestrix::main();

  if (!binding_->hasRunApp() || !view_.isVisible()) {
    err() << "The App finished start-up without showing a window"
          << (binding_->hasRunApp() ? " (its root screen failed to load)" : "")
          << ". Its failure reports are in " << QDir::toNativeSeparators(options_.dataDirectory)
          << ".\n";
    err().flush();
    QCoreApplication::exit(1);
  }
}

}  // namespace kestrix::host
