/*
 * Opens the store page for an identifier by filling it into the configured address and handing the
 * result to the URL launcher.
 */
#include "platform/in_app_review/in_app_review.h"

#include <QUrl>

#include "platform/url_launcher/url_launcher.h"

namespace kestrix::platform {

InAppReview::InAppReview(UrlLauncher& launcher, QString storeAddress)
    : launcher_(launcher), storeAddress_(std::move(storeAddress)) {}

QCoro::Task<bool> InAppReview::openStoreListing(QString appStoreId) {
  if (!isAvailable()) co_return false;
  QString address = storeAddress_;
  // Percent-encoding keeps characters such as "/" or "?" in the identifier from changing the
  // address's structure.
  address.replace(QStringLiteral("{appStoreId}"), QString::fromUtf8(QUrl::toPercentEncoding(appStoreId)));
  const bool opened = co_await launcher_.open(QUrl(address));
  co_return opened;
}

}  // namespace kestrix::platform
