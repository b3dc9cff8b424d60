#include "shared_ui/markdown/url_opener.h"

#include <QDebug>

#include "platform/async/detach.h"
#include "platform/url_launcher/url_launcher.h"

namespace kestrix::shared_ui {
namespace {

// The link itself stays out of the log: it may carry an address or a token.
QCoro::Task<> openLink(platform::UrlLauncher& launcher, QUrl url) {
  const QString scheme = url.scheme();
  if (!co_await launcher.open(std::move(url))) qInfo().noquote() << "No app opens links of the scheme" << scheme;
}

}  // namespace

UrlOpener::UrlOpener(platform::UrlLauncher& launcher, QObject* parent) : QObject(parent), launcher_(launcher) {}

void UrlOpener::open(const QUrl& url) { detach(openLink(launcher_, url), QStringLiteral("opening a link")); }

}  // namespace kestrix::shared_ui
