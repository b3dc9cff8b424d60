#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "l10n/app_localizations.h"

namespace kestrix::core {
class DashboardRepo;
}

namespace kestrix::l10n {
class LocalizationScope;
}

namespace kestrix::platform {
class Navigator;
class UrlLauncher;
}

namespace kestrix::shared_ui {
class PendingAction;
}

namespace kestrix::mobile {

class BreachSiteOpener;
class SarvMonitor;

// The breach monitor's navigation: how the dashboard tile, the push action and the monitor's
// own pages enter the monitor and move between its pages (routes "BreachesList",
// "EmailsList", "SafeSarvEmail", "BreachesSarvEmail", "SarvVerify", "BreachDetails", the
// scan animation "DataBreachesAnimation" and the tutorial sheet), and what those pages ask
// of the monitor. C++ callers use the coroutines; QML pages the invokables, which take an
// item of the caller's page and answer a PendingAction where there is something to wait for.
class SarvScreens : public QObject {
  Q_OBJECT
  Q_PROPERTY(kestrix::l10n::AppLocalizations* texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(int foundBreachesCount READ foundBreachesCount NOTIFY changed)
  Q_PROPERTY(bool scanDue READ scanDue NOTIFY changed)
  Q_PROPERTY(bool allScanned READ allScanned NOTIFY changed)
  Q_PROPERTY(bool listLoadFailed READ listLoadFailed NOTIFY changed)
  Q_PROPERTY(QVariantList emailRows READ emailRows NOTIFY changed)
  Q_PROPERTY(kestrix::mobile::BreachSiteOpener* siteOpener READ siteOpener CONSTANT)
  Q_MOC_INCLUDE("kestrix_mobile/sarv/breach_site_opener.h")

 public:
  // Opens the e-mail support sheet on a navigator; completes when it has closed.
  using EmailSupport = std::function<QCoro::Task<>(platform::Navigator&)>;
  // The result pages' review offer after their back press (AppReview::backPressed): reports
  // "SendReview" with the source and may show the rating dialog on the root navigator.
  using ReviewOffer = std::function<void(platform::Navigator& rootNavigator, const QString& source)>;

  enum class ListMode { verifyEmail, scanEmail };

  SarvScreens(SarvMonitor& monitor, core::DashboardRepo& dashboard, platform::UrlLauncher& urlLauncher,
              l10n::LocalizationScope& localization, EmailSupport emailSupport, ReviewOffer offerReview,
              QObject* parent = nullptr);
  ~SarvScreens() override;

  l10n::AppLocalizations* texts() const;
  int foundBreachesCount() const;
  // The tile's scan is due: the last scan is old, or the counts are no verdict (not
  // allScanned), so the tile shows none.
  bool scanDue() const;
  // Every monitored address is known to have been scanned by the service: the list has
  // loaded for the account signed in now and holds no address the service never scanned.
  // Until then no count reads as safe or unsafe.
  bool allScanned() const;
  // The last reload for the account signed in now could not be done: My emails says so.
  bool listLoadFailed() const;
  // The monitored addresses in the e-mail list's order, each {id, email, hasBreaches,
  // foundCount, verified, scanned}.
  QVariantList emailRows() const;
  BreachSiteOpener* siteOpener() const { return siteOpener_.get(); }

  // The monitor's entry: the tutorial when due, the scan animation when a scan is due (the
  // scan starts alongside; stopping the animation opens nothing), then the breach list or the
  // e-mail list. Completes when the opened page has closed.
  QCoro::Task<> openBreachesPage(platform::Navigator& navigator, std::optional<bool> hasBreaches = std::nullopt);
  QCoro::Task<> openEmailsListPage(platform::Navigator& navigator, ListMode mode);
  QCoro::Task<> openEmail(platform::Navigator& navigator, QString id);
  QCoro::Task<> navigateToVerifyPage(platform::Navigator& navigator, QString id);
  QCoro::Task<> openSafeEmailPage(platform::Navigator& navigator, QString email);
  QCoro::Task<bool> openBreachDetails(platform::Navigator& navigator, QVariantMap breach);
  // The tutorial sheet; true when the user chose to go on to the monitor.
  QCoro::Task<bool> showTutorial(platform::Navigator& navigator, bool openFeaturePageButton);
  QCoro::Task<> showBreachTutorialIfNeed(platform::Navigator& navigator);

  // For the QML pages.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openMonitor(QQuickItem* from, const QVariant& hasBreaches);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openEmailsList(QQuickItem* from, const QString& mode);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openAddress(QQuickItem* from, const QString& id);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openHelp(QQuickItem* from);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* verify(QQuickItem* from, const QString& id);
  // The input check's error text, undefined when the address may be added.
  Q_INVOKABLE QVariant emailInputError(const QString& text) const;
  // Adds an address; answers {refusal} when the service refused it, {id} when it was added,
  // undefined when adding failed.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* addEmail(const QString& email);
  // The result page of an address just added: its breaches, or the safe-address page.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openAddedAddress(QQuickItem* from, const QString& id);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* remove(const QString& id);
  // Loads the list again (the monitor's scan); fails when it could not be loaded.
  Q_INVOKABLE kestrix::shared_ui::PendingAction* reloadEmails();
  Q_INVOKABLE int verifiedBreachesCount() const;
  Q_INVOKABLE bool hasUnverifiedEmails() const;
  Q_INVOKABLE QStringList notVerifiedEmails() const;
  Q_INVOKABLE kestrix::shared_ui::PendingAction* loadBreaches();
  Q_INVOKABLE kestrix::shared_ui::PendingAction* fixBreaches(const QVariantList& breaches);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* openDetails(QQuickItem* from, const QVariantMap& breach);
  // After a verified code: one fresh breach list over the dashboard's first route.
  Q_INVOKABLE void showBreachesAfterVerification(QQuickItem* from);
  Q_INVOKABLE kestrix::shared_ui::PendingAction* refreshAfterVerification();
  Q_INVOKABLE bool firstBreachPopupShown() const;
  Q_INVOKABLE void setFirstBreachPopupShown();
  Q_INVOKABLE void openEmailSupport(QQuickItem* from);
  // The breach list's back control: closes the page, then offers the review from "Breaches"
  // on the root navigator taken before closing.
  Q_INVOKABLE void leaveBreaches(QQuickItem* from);

 signals:
  void changed();
  void textsChanged();

 private:
  QCoro::Task<QVariant> pushPage(platform::Navigator& navigator, QString file, QString routeName,
                                 QVariantMap arguments);
  QVariantMap pageArguments(QVariantMap more = {}) const;

  SarvMonitor& monitor_;
  core::DashboardRepo& dashboard_;
  l10n::LocalizationScope& localization_;
  EmailSupport emailSupport_;
  ReviewOffer offerReview_;
  std::unique_ptr<BreachSiteOpener> siteOpener_;
};

}  // namespace kestrix::mobile
