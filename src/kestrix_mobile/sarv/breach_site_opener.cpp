/*
 * Opens a breached site by trying each acceptable web address in turn through the URL launcher
 * until one opens without throwing. candidates decides which addresses are tried; open does the
 * tracking and the tries as a coroutine; start runs it detached for QML.
 */
#include "kestrix_mobile/sarv/breach_site_opener.h"

#include <QDebug>

#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/url_launcher/url_launcher.h"

namespace kestrix::mobile {
namespace {

bool isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // Both a host and an http or https scheme are required; a scheme alone does not pass.
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QStringLiteral("https") || scheme == QStringLiteral("http"));
}

nlohmann::ordered_json siteProperty(const QString& site) { return {{"site", site.toStdString()}}; }

}  // namespace

BreachSiteOpener::BreachSiteOpener(platform::UrlLauncher& launcher, QObject* parent)
    : QObject(parent), launcher_(launcher) {}

QList<QUrl> BreachSiteOpener::candidates(const QString& site) {
  const QString trimmed = site.trimmed();
  const QUrl asGiven(trimmed, QUrl::StrictMode);
  if (!asGiven.scheme().isEmpty() && !asGiven.host().isEmpty())
    return isWebAddress(asGiven) ? QList<QUrl>{asGiven} : QList<QUrl>{};
  QList<QUrl> urls;
  for (const QString& prefix : {QStringLiteral("https://"), QStringLiteral("http://")}) {
    const QUrl url(prefix + trimmed, QUrl::StrictMode);
    if (isWebAddress(url)) urls.append(url);
  }
  return urls;
}

// The site is taken by value so the coroutine keeps its own copy across the awaits.
QCoro::Task<> BreachSiteOpener::open(QString site) {
  platform::trackEvent(QStringLiteral("OpenBreachSite"), siteProperty(site));
  for (const QUrl& url : candidates(site)) {
    try {
      co_await launcher_.open(url);
      // The first launch that returns ends the coroutine without the failure event.
      co_return;
    } catch (const std::exception& error) {
      // Only the error text is logged, not the address, and the loop then goes on to the next
      // candidate.
      qDebug().noquote() << "Opening the breached site failed:" << error.what();
    }
  }
  // Reached when every candidate threw or none existed.
  platform::trackEvent(QStringLiteral("FailedOpenBreachSite"), siteProperty(site));
}

void BreachSiteOpener::start(const QString& site) { detach(open(site), QStringLiteral("opening a breached site")); }

}  // namespace kestrix::mobile
