#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/url_launcher/url_launcher_device_profile.h"

namespace kestrix::platform {

// The host's side of the URL-launcher channel (see ChannelUrlLauncher) on a simulated
// device. Only the profile decides: a URL can be opened when its scheme is http, https or
// one of the installed schemes; the machine's own URL handlers are never asked. Every
// "open" is recorded; http and https ones also go to `browser` when one is given. A URL
// that is not well formed is refused with the error code "malformed-url". Lives on the
// messenger's thread, which must outlive it.
class SimulatedUrlLauncher {
 public:
  // One "open" the App asked for: the URL (fully encoded), and whether an app took it.
  struct Opening {
    QString url;
    bool opened = false;
  };
  using Browser = std::function<void(const QUrl&)>;

  SimulatedUrlLauncher(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                       UrlLauncherDeviceProfile profile, Browser browser = {});
  ~SimulatedUrlLauncher();
  SimulatedUrlLauncher(const SimulatedUrlLauncher&) = delete;
  SimulatedUrlLauncher& operator=(const SimulatedUrlLauncher&) = delete;

  // Every "open" so far, oldest first.
  const QList<Opening>& openings() const { return openings_; }

  // Installs or removes the app of `scheme` (compared without regard to case), as a person
  // does on the phone; the App sees it on its next query.
  void setInstalled(const QString& scheme, bool installed);
  // The installed schemes, sorted.
  QStringList installedSchemes() const;

 private:
  EncodableValue answer(const MethodCall& call);
  bool handles(const QUrl& url) const;

  MethodChannel channel_;
  UrlLauncherDeviceProfile profile_;
  Browser browser_;
  QList<Opening> openings_;
};

}  // namespace kestrix::platform
