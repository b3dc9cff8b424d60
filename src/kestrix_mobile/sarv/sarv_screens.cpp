/*
 * The object QML screens of the breach monitor call: it reads the monitor for facts, decides
 * routes through sarv_page_choice.h, and pushes the qrc pages with "screens" and "texts" added to
 * their arguments. Each navigation method resolves the caller's navigator and runs a coroutine as
 * a PendingAction, while fire-and-forget work such as scans, code requests and route resets goes
 * through detach. The monitor's changed signal and the language change are relayed as this
 * object's own signals so bindings refresh.
 */
#include "kestrix_mobile/sarv/sarv_screens.h"

#include <algorithm>

#include "kestrix_core/dashboard/dashboard_repo.h"
#include "kestrix_mobile/dashboard/feature_scan_animation.h"
#include "kestrix_mobile/dashboard/feature_tutorial.h"
#include "kestrix_mobile/sarv/breach_site_opener.h"
#include "kestrix_mobile/sarv/email_list_rules.h"
#include "kestrix_mobile/sarv/sarv_monitor.h"
#include "kestrix_mobile/sarv/sarv_page_choice.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"
#include "shared_ui/js_bridge/pending_action.h"
#include "shared_ui/js_bridge/start_on_navigator.h"
#include "shared_ui/scan_page/feature_scan_steps.h"
#include "shared_ui/tutorial/tutorial_sheet.h"
#include "shared_ui/verification/verify_email_model.h"

namespace kestrix::mobile {
namespace {

using platform::Navigator;
using shared_ui::PendingAction;
using shared_ui::startOnNavigatorOf;

// sarvPage("X.qml") gives "qrc:/Kestrix/Sarv/X.qml".
QUrl sarvPage(const QString& file) { return QUrl(QStringLiteral("qrc:/Kestrix/Sarv/") + file); }

// Any mode other than verifyEmail is named "scanEmail".
QString modeName(SarvScreens::ListMode mode) {
  return mode == SarvScreens::ListMode::verifyEmail ? QStringLiteral("verifyEmail") : QStringLiteral("scanEmail");
}

// Linear search over a fresh copy of the addresses; the first matching id wins, and nullopt means
// the address is no longer listed.
std::optional<SarvAddress> addressOf(const SarvMonitor& monitor, const QString& id) {
  for (const SarvAddress& address : monitor.addresses())
    if (address.id == id) return address;
  return std::nullopt;
}

// The navigator of a QML caller; a page outside any navigator opens nothing.
Navigator* navigatorOf(QQuickItem* from) { return from ? Navigator::of(from) : nullptr; }

}  // namespace

// emailSupport and offerReview may be empty; each is checked before it is called.
SarvScreens::SarvScreens(SarvMonitor& monitor, core::DashboardRepo& dashboard, platform::UrlLauncher& urlLauncher,
                         l10n::LocalizationScope& localization, EmailSupport emailSupport,
                         ReviewOffer offerReview, QObject* parent)
    : QObject(parent),
      monitor_(monitor),
      dashboard_(dashboard),
      localization_(localization),
      emailSupport_(std::move(emailSupport)),
      offerReview_(std::move(offerReview)),
      siteOpener_(std::make_unique<BreachSiteOpener>(urlLauncher)) {
  // A signal-to-signal connection: every monitor change re-emits changed here.
  connect(&monitor_, &SarvMonitor::changed, this, &SarvScreens::changed);
  connect(&localization_, &l10n::LocalizationScope::languageChanged, this, &SarvScreens::textsChanged);
}

// Defined here, where BreachSiteOpener's header is included, so the unique_ptr can destroy the
// opener.
SarvScreens::~SarvScreens() = default;

l10n::AppLocalizations* SarvScreens::texts() const { return localization_.texts(); }

int SarvScreens::foundBreachesCount() const { return monitor_.foundBreachesCount(); }

// While the list is not loaded, allScanned is false, so a scan counts as due until the addresses
// are known.
bool SarvScreens::scanDue() const {
  return dashboard_.checkIfScanRecommended(core::FeatureType::sarv) || !allScanned();
}

bool SarvScreens::allScanned() const {
  // Not loaded or failed counts as not all scanned; a loaded empty list counts as all scanned,
  // since all_of of nothing is true.
  if (monitor_.loadState() != core::SarvLoadState::loaded) return false;
  const QList<SarvAddress> addresses = monitor_.addresses();
  return std::all_of(addresses.cbegin(), addresses.cend(), [](const SarvAddress& a) { return a.scanned; });
}

bool SarvScreens::listLoadFailed() const { return monitor_.loadState() == core::SarvLoadState::loadFailed; }

// The addresses are copied once, so the indexes emailListOrder returns into facts stay valid
// positions in the same copy.
QVariantList SarvScreens::emailRows() const {
  const QList<SarvAddress> addresses = monitor_.addresses();
  QList<EmailRowFacts> facts;
  for (const SarvAddress& address : addresses)
    facts.append({address.hasBreaches, address.verified, address.allBreachCount});
  QVariantList rows;
  for (int index : emailListOrder(facts)) {
    const SarvAddress& address = addresses.at(index);
    rows.append(QVariantMap{{QStringLiteral("id"), address.id},
                            {QStringLiteral("email"), address.email},
                            {QStringLiteral("hasBreaches"), address.hasBreaches},
                            {QStringLiteral("foundCount"), address.foundBreachCount},
                            {QStringLiteral("verified"), address.verified},
                            {QStringLiteral("scanned"), address.scanned}});
  }
  return rows;
}

// The two fixed keys overwrite any caller entries of the same names; const_cast gives QML a
// non-const pointer to call back into.
QVariantMap SarvScreens::pageArguments(QVariantMap more) const {
  more.insert(QStringLiteral("screens"), QVariant::fromValue(const_cast<SarvScreens*>(this)));
  more.insert(QStringLiteral("texts"), QVariant::fromValue(texts()));
  return more;
}

// Resolves to whatever value the pushed page is popped with.
QCoro::Task<QVariant> SarvScreens::pushPage(Navigator& navigator, QString file, QString routeName,
                                            QVariantMap arguments) {
  co_return co_await navigator.push(platform::getRoute(sarvPage(file), routeName, pageArguments(std::move(arguments))));
}

QCoro::Task<> SarvScreens::openBreachesPage(Navigator& navigator, std::optional<bool> /*hasBreaches*/) {
  // The navigator can be destroyed while a tutorial or animation is awaited, so it is checked
  // after each of those awaits.
  QPointer<Navigator> guard(&navigator);
  co_await showBreachTutorialIfNeed(navigator);
  if (!guard) co_return;
  // This uses the dashboard's show-scan check, not this object's scanDue property.
  const bool scanDue = dashboard_.checkIfShowScanNeeded(core::FeatureType::sarv);
  bool scanFinished = false;
  if (scanDue) {
    // The scan runs alongside the animation; the decision below does not wait for it to finish.
    detach(monitor_.scan(), QStringLiteral("breach monitor scan"));
    const std::optional<bool> ran = co_await showFeatureScanAnimation(
        navigator, dashboard_, *texts(), shared_ui::scanDataBreachesFoundAnimationSteps(*texts()),
        core::FeatureType::sarv, QStringLiteral("DataBreachesAnimation"));
    if (!guard) co_return;
    // An animation that returned nullopt or false counts as stopped, so entryDestination answers
    // none.
    scanFinished = ran == true;
  }
  bool needVerifying = false;
  // True once any address needs verifying.
  for (const SarvAddress& address : monitor_.addresses()) needVerifying = needVerifying || address.needVerifying;
  switch (entryDestination(scanDue, scanFinished, monitor_.verifiedBreachesCount(), needVerifying)) {
    case SarvDestination::breachesList:
      co_await pushPage(navigator, QStringLiteral("BreachesRoute.qml"), QStringLiteral("BreachesList"), {});
      break;
    case SarvDestination::emailsListVerify:
      co_await openEmailsListPage(navigator, ListMode::verifyEmail);
      break;
    case SarvDestination::emailsListScan:
      co_await openEmailsListPage(navigator, ListMode::scanEmail);
      break;
    // entryDestination never answers the other destinations.
    default:  // none: the scan animation was stopped
      break;
  }
}

QCoro::Task<> SarvScreens::openEmailsListPage(Navigator& navigator, ListMode mode) {
  const QList<SarvAddress> addresses = monitor_.addresses();
  const auto needVerifying =
      std::count_if(addresses.cbegin(), addresses.cend(), [](const SarvAddress& a) { return a.needVerifying; });
  QVariantMap arguments;
  arguments.insert(QStringLiteral("mode"), modeName(mode));
  arguments.insert(QStringLiteral("emailsCount"), int(addresses.size()));
  arguments.insert(QStringLiteral("needVerifyingEmailsCount"), int(needVerifying));
  co_await pushPage(navigator, QStringLiteral("EmailsListRoute.qml"), QStringLiteral("EmailsList"), arguments);
}

QCoro::Task<> SarvScreens::openEmail(Navigator& navigator, QString id) {
  const std::optional<SarvAddress> address = addressOf(monitor_, id);
  // An address removed meanwhile opens nothing.
  if (!address) co_return;
  switch (addressDestination(address->verified, address->hasBreaches, address->scanned)) {
    case SarvDestination::monitorEntry:
      // A verified address takes the full entry path, tutorial and a due scan included.
      co_await openBreachesPage(navigator);
      break;
    case SarvDestination::verifyPage:
      co_await navigateToVerifyPage(navigator, id);
      break;
    case SarvDestination::safeEmailPage:
      co_await openSafeEmailPage(navigator, address->email);
      break;
    default:  // none: not scanned, so not known to be safe
      break;
  }
}

QCoro::Task<> SarvScreens::navigateToVerifyPage(Navigator& navigator, QString id) {
  const std::optional<SarvAddress> address = addressOf(monitor_, id);
  const std::shared_ptr<shared_ui::VerifyEmailModel> model = monitor_.verifyModel(id);
  // Both must exist; the monitor gives no model for an address it no longer monitors.
  if (!address || !model) co_return;
  // A code is requested only when none was sent yet, without delaying the page, and the event is
  // tracked once the request's task finishes.
  if (!address->codeSent) {
    // The coroutine takes its inputs as parameters, not captures, so they live in its frame after
    // this call returns.
    detach([](SarvMonitor& monitor, QString id) -> QCoro::Task<> {
      co_await monitor.sendCode(std::move(id));
      platform::trackEvent(QStringLiteral("VerifyCodeSent"), nlohmann::ordered_json::object());
    }(monitor_, id), QStringLiteral("sending a verification code"));
  }
  // The page holds the model only by pointer: the shared hold keeps it alive while it shows.
  QVariantMap arguments;
  arguments.insert(QStringLiteral("model"), QVariant::fromValue(model.get()));
  // The account's own address was confirmed at sign-in; the page says why the monitor asks again.
  arguments.insert(QStringLiteral("accountAddress"), address->accountAddress);
  co_await pushPage(navigator, QStringLiteral("SarvVerifyPage.qml"), QStringLiteral("SarvVerify"), arguments);
}

QCoro::Task<> SarvScreens::openSafeEmailPage(Navigator& navigator, QString email) {
  QVariantMap arguments;
  arguments.insert(QStringLiteral("email"), email);
  co_await pushPage(navigator, QStringLiteral("SafeSarvEmailPage.qml"), QStringLiteral("SafeSarvEmail"), arguments);
}

QCoro::Task<bool> SarvScreens::openBreachDetails(Navigator& navigator, QVariantMap breach) {
  QVariantMap arguments;
  arguments.insert(QStringLiteral("breach"), breach);
  const QVariant result = co_await pushPage(navigator, QStringLiteral("BreachDetailsPage.qml"),
                                            QStringLiteral("BreachDetails"), arguments);
  // A page popped without a value gives an invalid QVariant, which reads as false.
  co_return result.toBool();
}

QCoro::Task<bool> SarvScreens::showTutorial(Navigator& navigator, bool openFeaturePageButton) {
  QVariantMap properties;
  properties.insert(QStringLiteral("openFeaturePageButton"), openFeaturePageButton);
  properties.insert(QStringLiteral("texts"), QVariant::fromValue(texts()));
  // The tutorial sheet gets texts but not the screens object.
  co_return co_await shared_ui::showTutorialSheet(navigator, sarvPage(QStringLiteral("RootTutorialPageDB.qml")),
                                                  properties);
}

QCoro::Task<> SarvScreens::showBreachTutorialIfNeed(Navigator& navigator) {
  co_await showFeatureTutorialIfNeed(navigator, dashboard_, core::FeatureType::sarv,
                                     sarvPage(QStringLiteral("RootTutorialPageDB.qml")), texts());
}

PendingAction* SarvScreens::openMonitor(QQuickItem* from, const QVariant& hasBreaches) {
  // An undefined or null QML argument becomes nullopt; openBreachesPage ignores the value either
  // way.
  const bool given = hasBreaches.isValid() && !hasBreaches.isNull();
  const bool value = hasBreaches.toBool();
  return startOnNavigatorOf(from, [this, given, value](Navigator& navigator) {
    return openBreachesPage(navigator, given ? std::optional(value) : std::nullopt);
  });
}

PendingAction* SarvScreens::openEmailsList(QQuickItem* from, const QString& mode) {
  // Any text other than "verifyEmail" opens the list in scan mode.
  const ListMode listMode = mode == QStringLiteral("verifyEmail") ? ListMode::verifyEmail : ListMode::scanEmail;
  return startOnNavigatorOf(from,
                            [this, listMode](Navigator& navigator) { return openEmailsListPage(navigator, listMode); });
}

PendingAction* SarvScreens::openAddress(QQuickItem* from, const QString& id) {
  return startOnNavigatorOf(from, [this, id](Navigator& navigator) { return openEmail(navigator, id); });
}

PendingAction* SarvScreens::openHelp(QQuickItem* from) {
  // Help shows the tutorial without the open-feature button and drops its result.
  return startOnNavigatorOf(from, [this](Navigator& navigator) -> QCoro::Task<> {
    co_await showTutorial(navigator, false);
  });
}

PendingAction* SarvScreens::verify(QQuickItem* from, const QString& id) {
  return startOnNavigatorOf(from, [this, id](Navigator& navigator) { return navigateToVerifyPage(navigator, id); });
}

QVariant SarvScreens::emailInputError(const QString& text) const {
  // An address monitored but never scanned may be typed again: adding it scans it.
  bool scanned = false;
  // Only an exact match of a scanned address counts; an unscanned one may be entered again, as the
  // comment above says.
  for (const SarvAddress& address : monitor_.addresses())
    scanned = scanned || (address.email == text && address.scanned);
  const QString key = emailInputErrorKey(text, scanned);
  // An empty key means the text is accepted: an invalid QVariant tells QML there is no error.
  if (key.isEmpty()) return {};
  // The key names a property of the localization object, read by name through the meta-object
  // system.
  return texts()->property(key.toLatin1().constData());
}

PendingAction* SarvScreens::addEmail(const QString& email) {
  return PendingAction::start([](SarvMonitor& monitor, QString email) -> QCoro::Task<QVariant> {
    const SarvMonitor::AddOutcome outcome = co_await monitor.addEmail(std::move(email));
    QVariantMap result;
    // A refusal wins over an added address; with neither, the action resolves to an invalid
    // QVariant.
    if (!outcome.refusal.isEmpty()) result.insert(QStringLiteral("refusal"), outcome.refusal);
    else if (outcome.added) result.insert(QStringLiteral("id"), outcome.added->id);
    else co_return QVariant();
    co_return result;
  }(monitor_, email));
}

PendingAction* SarvScreens::openAddedAddress(QQuickItem* from, const QString& id) {
  return startOnNavigatorOf(from, [this, id](Navigator& navigator) -> QCoro::Task<> {
    const std::optional<SarvAddress> address = addressOf(monitor_, id);
    if (!address) co_return;
    // Both a scanned and an unscanned address without breaches end here; only the scanned one
    // opens a page.
    if (!address->hasBreaches) {
      // An address the service has not scanned is not known to be safe: its row says so.
      if (address->scanned) co_await openSafeEmailPage(navigator, address->email);
      co_return;
    }
    QVariantMap arguments;
    arguments.insert(QStringLiteral("addressId"), id);
    arguments.insert(QStringLiteral("types"), address->types);
    // The page gets allBreachCount, every breach of the address, not its found count.
    arguments.insert(QStringLiteral("count"), address->allBreachCount);
    co_await pushPage(navigator, QStringLiteral("BreachesSarvEmailPage.qml"), QStringLiteral("BreachesSarvEmail"),
                      arguments);
  });
}

PendingAction* SarvScreens::remove(const QString& id) { return PendingAction::start(monitor_.remove(id)); }

// Reloading the e-mails is a full monitor scan.
PendingAction* SarvScreens::reloadEmails() { return PendingAction::start(monitor_.scan()); }

int SarvScreens::verifiedBreachesCount() const { return monitor_.verifiedBreachesCount(); }

bool SarvScreens::hasUnverifiedEmails() const { return monitor_.hasUnverifiedEmails(); }

QStringList SarvScreens::notVerifiedEmails() const { return monitor_.notVerifiedEmails(); }

PendingAction* SarvScreens::loadBreaches() {
  return PendingAction::start([](SarvMonitor& monitor) -> QCoro::Task<QVariant> {
    co_return co_await monitor.orderedBreaches();
  }(monitor_));
}

PendingAction* SarvScreens::fixBreaches(const QVariantList& breaches) {
  QVariantList keys;
  // A breach map without "key" contributes an invalid QVariant to the keys.
  for (const QVariant& breach : breaches) keys.append(breach.toMap().value(QStringLiteral("key")));
  return PendingAction::start([](SarvMonitor& monitor, QVariantList keys) -> QCoro::Task<QVariant> {
    co_return co_await monitor.fixBreaches(std::move(keys));
  }(monitor_, keys));
}

PendingAction* SarvScreens::openDetails(QQuickItem* from, const QVariantMap& breach) {
  Navigator* navigator = navigatorOf(from);
  // Without a navigator the action resolves to false at once, as a details page closed without a
  // result does.
  if (!navigator) return PendingAction::start([]() -> QCoro::Task<QVariant> { co_return false; }());
  // The screens object and the navigator are held by reference in the frame, so both must outlive
  // the details page.
  return PendingAction::start([](SarvScreens& screens, Navigator& navigator, QVariantMap breach) -> QCoro::Task<QVariant> {
    co_return co_await screens.openBreachDetails(navigator, std::move(breach));
  }(*this, *navigator, breach));
}

void SarvScreens::showBreachesAfterVerification(QQuickItem* from) {
  Navigator* navigator = navigatorOf(from);
  if (!navigator) return;
  // Everything above the navigator's first route (the dashboard) gives way to one breach list.
  const QString first = navigator->routeNames().value(0);
  detach([](SarvScreens& screens, Navigator& navigator, QString first) -> QCoro::Task<> {
    // Every route above the first is removed as the breach list is pushed, leaving only the first
    // route below it.
    co_await navigator.pushAndRemoveUntil(
        platform::getRoute(sarvPage(QStringLiteral("BreachesRoute.qml")), QStringLiteral("BreachesList"),
                           screens.pageArguments()),
        first);
  }(*this, *navigator, first), QStringLiteral("opening the breach list"));
}

PendingAction* SarvScreens::refreshAfterVerification() {
  return PendingAction::start(monitor_.updateHasDangerousBreaches());
}

bool SarvScreens::firstBreachPopupShown() const { return monitor_.firstBreachPopupShown(); }

void SarvScreens::setFirstBreachPopupShown() { monitor_.setFirstBreachPopupShown(); }

void SarvScreens::openEmailSupport(QQuickItem* from) {
  Navigator* navigator = navigatorOf(from);
  if (!navigator || !emailSupport_) return;
  // The support flow runs detached; nothing here waits for it.
  detach(emailSupport_(*navigator), QStringLiteral("opening the e-mail support"));
}

void SarvScreens::leaveBreaches(QQuickItem* from) {
  Navigator* navigator = navigatorOf(from);
  if (!navigator) return;
  // The root navigator is found before the caller's route is removed, while from still sits in its
  // page.
  Navigator* rootNavigator = Navigator::of(from, true);
  navigator->removeRoute(navigator->routeOf(from));
  // The review offer runs on the root navigator under the name "Breaches", only when one was
  // given.
  if (offerReview_) offerReview_(*rootNavigator, QStringLiteral("Breaches"));
}

}  // namespace kestrix::mobile
