/*
 * Host-side simulation of the URL launcher on the channel ChannelUrlLauncher uses. The constructor
 * registers answer() and the destructor clears it, because the handler captures `this`. answer()
 * parses the "url" argument strictly and decides from the profile alone whether the URL is
 * handled; for "open" it also records the attempt and hands web URLs to the optional browser
 * callback. setInstalled edits the same profile, so the App sees the change on its next call.
 */
#include "platform/url_launcher/simulated_url_launcher.h"

#include "platform/channels/missing_plugin_exception.h"
#include "platform/channels/platform_exception.h"
#include "platform/url_launcher/channel_url_launcher.h"
#include "platform/url_launcher/malformed_url_exception.h"

namespace kestrix::platform {
namespace {

bool isWeb(const QUrl& url) {
  return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// The call's "url", parsed strictly; refuses anything but a well-formed URL.
QUrl urlArgument(const MethodCall& call) {
  const auto* arguments = call.arguments.getIf<EncodableMap>();
  const EncodableValue text = arguments ? arguments->value("url") : EncodableValue();
  // A missing map, a missing key and a non-text value all give "bad-arguments".
  if (!text.holds<QString>()) throw PlatformException(QStringLiteral("bad-arguments"), QStringLiteral("No URL given"));
  // Strict mode refuses text that is not a valid encoded URL, such as text with raw spaces.
  const QUrl url(text.get<QString>(), QUrl::StrictMode);
  try {
    MalformedUrlException::check(url);
  } catch (const MalformedUrlException& e) {
    // Turns the local exception into a channel error, so the App receives "malformed-url" with the
    // same message.
    throw PlatformException(QStringLiteral("malformed-url"), QString::fromUtf8(e.what()));
  }
  return url;
}

}  // namespace

SimulatedUrlLauncher::SimulatedUrlLauncher(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                                           UrlLauncherDeviceProfile profile, Browser browser)
    : channel_(hostMessenger, ChannelUrlLauncher::channelName(applicationIdentifier)),
      profile_(std::move(profile)),
      browser_(std::move(browser)) {
  channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
    co_return answer(call);
  });
}

SimulatedUrlLauncher::~SimulatedUrlLauncher() { channel_.setMethodCallHandler({}); }

EncodableValue SimulatedUrlLauncher::answer(const MethodCall& call) {
  const bool open = call.method == QLatin1String("open");
  if (!open && call.method != QLatin1String("canOpen")) throw MissingPluginException(call.method, channel_.name());
  const QUrl url = urlArgument(call);
  const bool handled = handles(url);
  // A "canOpen" records nothing and never reaches the browser.
  if (!open) return handled;
  // Recorded even when nothing handles it: "foo:x" is stored with opened false.
  openings_.append({url.toString(QUrl::FullyEncoded), handled});
  // Web URLs always count as handled, so the browser sees every http or https open.
  if (isWeb(url) && browser_) browser_(url);
  return handled;
}

void SimulatedUrlLauncher::setInstalled(const QString& scheme, bool installed) {
  if (installed) {
    // Lower-cased so "WhatsApp" and "whatsapp" are one entry; handles() lowers the URL's scheme
    // the same way.
    profile_.installedSchemes.insert(scheme.toLower());
  } else {
    profile_.installedSchemes.remove(scheme.toLower());
  }
}

QStringList SimulatedUrlLauncher::installedSchemes() const {
  // The set has no order, so the list is sorted to give a stable result.
  QStringList schemes(profile_.installedSchemes.begin(), profile_.installedSchemes.end());
  schemes.sort();
  return schemes;
}

bool SimulatedUrlLauncher::handles(const QUrl& url) const {
  return isWeb(url) || profile_.installedSchemes.contains(url.scheme().toLower());
}

}  // namespace kestrix::platform
