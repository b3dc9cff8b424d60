#include "kestrix_mobile/activation_flow/cta_offer.h"

#include <QPointer>

#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::mobile {

QCoro::Task<bool> CtaOffer::needShow() const {
  if (!services_.enabled) co_return false;
  if (services_.settings.isCtaInAppPageShown()) co_return false;
  const bool inCountry = co_await services_.inSelectedCountries();
  co_return inCountry;
}

QCoro::Task<> CtaOffer::show(QQuickItem& offeredBy, QString screenName, ChatCommentMessages source,
                             QVariantMap arguments) {
  QPointer<QQuickItem> page(&offeredBy);
  const bool due = co_await needShow();
  // Another offer may have shown it while the country was looked up, and the offering page
  // may have gone or been covered.
  if (!due || services_.settings.isCtaInAppPageShown() || !page) co_return;
  platform::Navigator* navigator = platform::Navigator::of(page);
  if (!navigator || !navigator->showsOnTop(page)) co_return;
  services_.settings.setCtaInAppPageShown();
  arguments.insert(QStringLiteral("screenName"), screenName);
  co_await navigator->push(platform::getRoute(page_, kRouteName, arguments));
  services_.settings.setChatParameter(chatCommentKey(source));
}

}  // namespace kestrix::mobile
