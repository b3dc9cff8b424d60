/*
 * Pushes the screen unlock QML page with the cubit, the localized texts and the extra object as
 * route arguments, and completes once the navigator's pushed route is done.
 */
#include "kestrix_mobile/screen_unlock/screen_unlock_page.h"

#include <QUrl>
#include <QVariantMap>

#include "kestrix_mobile/screen_unlock/screen_unlock_cubit.h"
#include "l10n/app_localizations.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::mobile {

QCoro::Task<> ScreenUnlockPage::show(platform::Navigator& navigator, ScreenUnlockCubit& cubit,
                                     l10n::AppLocalizations& texts, QObject* review) {
  // Each object is wrapped as a QObject pointer so that one QVariantMap can carry all three; a
  // null third object is passed on as null.
  const QVariantMap arguments{{"cubit", QVariant::fromValue<QObject*>(&cubit)},
                              {"texts", QVariant::fromValue<QObject*>(&texts)},
                              {"review", QVariant::fromValue<QObject*>(review)}};
  co_await navigator.push(platform::getRoute(QUrl(QString::fromLatin1(kPage)), QString::fromLatin1(kRouteName), arguments));
}

}  // namespace kestrix::mobile
