#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/support/chat_comment_messages.h"

class QQuickItem;

namespace kestrix::mobile {

class SettingsCubit;

// The one-time support call-to-action (route "CtaInAppPage3"): offered after the first look
// at the score, from the dashboard ("InApp3Page") and from the walkthrough ("Web"). It is
// shown when the remote flag is on, it was never shown and the user's country is the US,
// Canada or Australia; it is marked shown before it opens, and once it has closed the
// settings keep the support source's comment key.
class CtaOffer {
 public:
  struct Services {
    bool enabled;  // the remote flag "customer_support_cta_2_1_enabled"
    SettingsCubit& settings;
    // Whether the user's country is one of the three (a failed lookup answers false).
    std::function<QCoro::Task<bool>()> inSelectedCountries;
  };

  CtaOffer(Services services, QUrl page) : services_(std::move(services)), page_(std::move(page)) {}

  QCoro::Task<bool> needShow() const;
  // Offered by `offeredBy` (the walkthrough's ready page, the dashboard's root page): opens
  // on that page's navigator only while the page is still there and on top as the offer is
  // decided (after the country lookup); a page that was left or covered meanwhile (the
  // sign-in route in place of the dashboard's) opens nothing and spends no offer. Completes
  // once the page has closed and the comment key is kept, or at once when it does not open.
  // `arguments` go to the page with the screen name added.
  QCoro::Task<> show(QQuickItem& offeredBy, QString screenName, ChatCommentMessages source, QVariantMap arguments);

  static inline const QString kRouteName = QStringLiteral("CtaInAppPage3");

 private:
  Services services_;
  QUrl page_;
};

}  // namespace kestrix::mobile
