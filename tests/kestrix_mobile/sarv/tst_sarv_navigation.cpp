#include <QTest>

#include "fake_sarv_monitor.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/sarv/breach_list_model.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/sarv/sarv_screens.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/detach.h"
#include "platform/async/fake_clock.h"
#include "platform/channels/channel_test_support.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/system_back.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/buttons/button_state.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_sarv_navigation {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;
using kestrix::shared_ui::ButtonState;

namespace {

constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
Navigator {
    width: 390; height: 844
    property bool mirrored: false
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    initialRoute: "DashboardRoot"
    routes: ({ DashboardRoot: dashboardPage })
    Component { id: dashboardPage; Item {} }
}
)";

SarvAddress address(QString id, bool verified, bool hasBreaches, bool codeSent = false, bool scanned = true) {
  SarvAddress a;
  a.id = id;
  a.email = id + "@example.com";
  a.scanned = scanned;
  a.verified = verified;
  a.hasBreaches = hasBreaches;
  a.needVerifying = hasBreaches && !verified;
  a.codeSent = codeSent;
  a.allBreachCount = hasBreaches ? 2 : 0;
  a.foundBreachCount = a.allBreachCount;
  return a;
}

}  // namespace

class TestSarvNavigation : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { registerSarvTypes(); }

  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
    fixture_ = std::make_unique<DashboardFixture>(clock_);
    monitor_ = std::make_unique<FakeSarvMonitor>();
    reviewOffers_.clear();
    screens_ = std::make_unique<SarvScreens>(*monitor_, *fixture_->dashboard, launcher_, localization_, nullptr,
                                             [this](Navigator& root, const QString& source) {
                                               reviewOffers_ << qMakePair(&root, source);
                                             });
    scene_ = std::make_unique<KitScene>();
    kestrix::shared_ui::setUiClock(scene_->engine(), &clock_);
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
    navigator_ = qobject_cast<Navigator*>(scene_->root());
  }

  void cleanup() {
    localization_.setLanguageCode(QStringLiteral("en"));
    scene_.reset();
    screens_.reset();
    monitor_.reset();
    fixture_.reset();
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // The monitor's entry with the tutorial shown before and no scan due.
  void entryOpensThePageOfTheCounts_data() {
    QTest::addColumn<int>("verifiedBreaches");
    QTest::addColumn<bool>("someToVerify");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("mode");
    QTest::newRow("first entry, nothing monitored") << 0 << false << "EmailsList" << "scanEmail";
    QTest::newRow("an address to verify") << 0 << true << "EmailsList" << "verifyEmail";
    QTest::newRow("verified breaches found") << 3 << true << "BreachesList" << "";
  }
  void entryOpensThePageOfTheCounts() {
    QFETCH(int, verifiedBreaches);
    QFETCH(bool, someToVerify);
    QFETCH(QString, route);
    QFETCH(QString, mode);
    markTutorialShownAndScanned();
    monitor_->verifiedBreaches = verifiedBreaches;
    if (someToVerify) monitor_->list << address("a", false, true);
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), route);
    if (!mode.isEmpty())
      QCOMPARE(navigator_->currentRoute()->settings().arguments.toMap().value("mode").toString(), mode);
    QVERIFY(!monitor_->calls.contains("scan"));
  }

  void stoppingTheScanAnimationOpensNothing() {
    markTutorialShown();
    bool done = false;
    enter(&done);
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("DataBreachesAnimation"));
    QCOMPARE(monitor_->calls, QStringList{"scan"});
    navigator_->pop();
    QTRY_VERIFY(done);
    QCOMPARE(navigator_->routeNames(), QStringList{"DashboardRoot"});
  }

  void theScanAnimationRunToItsEndLeadsOn() {
    markTutorialShown();
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("DataBreachesAnimation"));
    clock_.advance(std::chrono::seconds(5));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
  }

  void theTutorialStaysDueUntilFinished() {
    markScanned();
    enter();
    QTRY_VERIFY(scene_->find("RootTutorialPageDB"));
    QVERIFY(scene_->find("tutorialFinish")->isVisible());
    // Closed without finishing: the pages follow, and the tutorial is still due.
    navigator_->pop();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QVERIFY(!fixture_->dashboard->isInfoPopupShown(FeatureType::sarv));
    navigator_->pop();
    enter();
    QTRY_VERIFY(scene_->find("tutorialFinish"));
    QMetaObject::invokeMethod(scene_->find("tutorialFinish"), "press");
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QVERIFY(fixture_->dashboard->isInfoPopupShown(FeatureType::sarv));
  }

  // Opening one address (its scan not due): an address the service has not scanned is not
  // known to be safe, so nothing opens, and the tile shows no count for it (a scan is due).
  // Nor does it before the list has loaded for the account, or when it could not be loaded.
  void openingAnAddress_data() {
    QTest::addColumn<bool>("verified");
    QTest::addColumn<bool>("hasBreaches");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<SarvLoadState>("list");
    QTest::addColumn<bool>("tileCounts");
    QTest::addColumn<QString>("route");
    const SarvLoadState loaded = SarvLoadState::loaded;
    QTest::newRow("unverified with breaches: the code entry") << false << true << true << loaded << true << "SarvVerify";
    QTest::newRow("unverified without breaches: safe") << false << false << true << loaded << true << "SafeSarvEmail";
    QTest::newRow("verified: the monitor") << true << true << true << loaded << true << "EmailsList";
    QTest::newRow("never scanned: nothing") << false << false << false << loaded << false << "DashboardRoot";
    QTest::newRow("list not loaded yet") << false << false << true << SarvLoadState::notLoaded << false
                                         << "SafeSarvEmail";
    QTest::newRow("list could not be loaded") << false << false << true << SarvLoadState::loadFailed << false
                                              << "SafeSarvEmail";
  }
  void openingAnAddress() {
    QFETCH(bool, verified);
    QFETCH(bool, hasBreaches);
    QFETCH(bool, scanned);
    QFETCH(SarvLoadState, list);
    QFETCH(bool, tileCounts);
    QFETCH(QString, route);
    markTutorialShownAndScanned();
    monitor_->list << address("a", verified, hasBreaches, false, scanned);
    monitor_->state = list;
    QCOMPARE(screens_->scanDue(), !tileCounts);
    bool done = false;
    kestrix::detach([](SarvScreens& screens, Navigator& navigator, bool& done) -> QCoro::Task<> {
      co_await screens.openEmail(navigator, "a");
      done = true;
    }(*screens_, *navigator_, done), "opening");
    QTRY_COMPARE(navigator_->currentRouteName(), route);
    QCOMPARE(done, route == "DashboardRoot");
  }

  void aCodeIsRequestedOnlyUntilOneWasSent() {
    monitor_->list << address("a", false, true);
    detachOpen(screens_->navigateToVerifyPage(*navigator_, "a"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("SarvVerify"));
    QTRY_COMPARE(monitor_->calls, QStringList{"sendCode:a"});
    QTRY_VERIFY(std::any_of(analytics_->tracked().cbegin(), analytics_->tracked().cend(),
                            [](const auto& event) { return event.name == "VerifyCodeSent"; }));
    navigator_->pop();
    detachOpen(screens_->navigateToVerifyPage(*navigator_, "a"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("SarvVerify"));
    QCOMPARE(monitor_->calls, QStringList{"sendCode:a"});
  }

  // The account's own address was confirmed at sign-in: its code entry says why the
  // monitor asks again; other addresses get no such note.
  void theCodeEntrySaysWhyItAsksForTheAccountsOwnAddress_data() {
    QTest::addColumn<bool>("accountAddress");
    QTest::addColumn<QString>("note");
    QTest::newRow("own address") << true
                                 << "You signed in with this address, but breach details are private: the breach "
                                    "monitor sends its own code to check that this mailbox is yours.";
    QTest::newRow("another address") << false << "";
  }
  void theCodeEntrySaysWhyItAsksForTheAccountsOwnAddress() {
    QFETCH(bool, accountAddress);
    QFETCH(QString, note);
    SarvAddress own = address("a", false, true, true);
    own.accountAddress = accountAddress;
    monitor_->list << own;
    detachOpen(screens_->navigateToVerifyPage(*navigator_, "a"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("SarvVerify"));
    QQuickItem* shown = scene_->find("verifyNote");
    QVERIFY(shown);
    QCOMPARE(shown->isVisible() ? shown->property("text").toString() : QString(), note);
  }

  void aVerifiedCodeLeavesOneBreachListOverTheDashboard() {
    monitor_->list << address("a", false, true, true);
    detachOpen(screens_->openEmailsListPage(*navigator_, SarvScreens::ListMode::verifyEmail));
    detachOpen(screens_->navigateToVerifyPage(*navigator_, "a"));
    QTRY_COMPARE(navigator_->routeNames(), (QStringList{"DashboardRoot", "EmailsList", "SarvVerify"}));
    screens_->showBreachesAfterVerification(navigator_);
    QTRY_COMPARE(navigator_->routeNames(), (QStringList{"DashboardRoot", "BreachesList"}));
  }

  void theBreachListFixesWhatTheServiceMarked() {
    markTutorialShownAndScanned();
    monitor_->verifiedBreaches = 3;
    for (const char* key : {"a", "b", "c"})
      monitor_->breaches << QVariantMap{{"key", key}, {"title", QString("Site ") + key}, {"email", "a@example.com"},
                                        {"password", "secret1"}, {"password_type", "plain"}};
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachesList"));
    QQuickItem* page = scene_->find("BreachesPage");
    QObject* cards = page->property("cards").value<QObject*>();
    // What the fix sheet's button does: fix a copy of the selection.
    const auto pressFix = [&] {
      QVariantList chosen;
      QMetaObject::invokeMethod(cards, "startFix", Q_RETURN_ARG(QVariantList, chosen), Q_ARG(QVariantList, {}));
      QMetaObject::invokeMethod(page, "fix", Q_ARG(QVariant, QVariant(chosen)), Q_ARG(QVariant, QVariant()));
    };
    QTRY_COMPARE(cards->property("count").toInt(), 3);

    // Select all, then mark fixed: only what the service marked leaves the list.
    monitor_->fixedKeys = {"a", "c"};
    QMetaObject::invokeMethod(cards, "answer", Q_ARG(int, 2));
    QVERIFY(cards->property("wantsFixSheet").toBool());
    pressFix();
    QTRY_COMPARE(cards->property("count").toInt(), 1);
    QCOMPARE(monitor_->calls.last(), QStringLiteral("fix:a,b,c"));
    QVERIFY(!cards->property("selectionMode").toBool());
    // Several breaches fixed at once show no first-breach popup.
    QCOMPARE(navigator_->routeNames(), (QStringList{"DashboardRoot", "BreachesList"}));

    // Fixing the last card closes the list and shows the all-done popup.
    monitor_->fixedKeys = {"b"};
    QMetaObject::invokeMethod(cards, "answer", Q_ARG(int, 2));
    pressFix();
    QTRY_VERIFY(!navigator_->routeNames().contains("BreachesList"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("AllDoneSarv"));
    tap(scene_->find("dialogButton"));
    QTRY_COMPARE(navigator_->routeNames(), QStringList{"DashboardRoot"});
    QVERIFY(!monitor_->firstPopupShown);
  }

  // The fix sheet is drawn over the breach list: the phone's back closes it and leaves the
  // list in selection mode with its selection, the next change of the selection shows it
  // again, and back with no sheet closes the list.
  void backClosesTheFixSheetBeforeTheBreachList() {
    markTutorialShownAndScanned();
    monitor_->verifiedBreaches = 2;
    for (const char* key : {"a", "b"})
      monitor_->breaches << QVariantMap{{"key", key}, {"title", QString("Site ") + key}, {"email", "a@example.com"}};
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachesList"));
    auto* cards = scene_->find("BreachesPage")->property("cards").value<BreachListModel*>();
    QQuickItem* sheet = scene_->find("fixBreachesSheet");
    QTRY_COMPARE(cards->rowCount(), 2);
    const auto selected = [cards] {
      QStringList keys;
      for (int row = 0; row < cards->rowCount(); ++row) {
        const QModelIndex index = cards->index(row);
        if (cards->data(index, BreachListModel::SelectedRole).toBool())
          keys << cards->data(index, BreachListModel::BreachRole).toMap().value("key").toString();
      }
      return keys;
    };
    cards->answer(BreachListModel::SelectAll);
    QTRY_VERIFY(sheet->isVisible());
    const QStringList withList{"DashboardRoot", "BreachesList"};

    SystemBack::goBack(*scene_->root());
    QCOMPARE(navigator_->routeNames(), withList);
    QVERIFY(cards->selectionMode());
    QCOMPARE(selected(), (QStringList{"a", "b"}));
    QTRY_VERIFY(!sheet->isVisible());

    QVERIFY(cards->toggle("a"));
    QTRY_VERIFY(sheet->isVisible());
    SystemBack::goBack(*scene_->root());
    QCOMPARE(navigator_->routeNames(), withList);
    QCOMPARE(selected(), QStringList{"b"});
    QTRY_VERIFY(!sheet->isVisible());

    SystemBack::goBack(*scene_->root());
    QCOMPARE(navigator_->routeNames(), QStringList{"DashboardRoot"});
  }

  // The breach list's back arrow stands where the other pages' does (those of the e-mail
  // list opened from it here), at the right in Arabic. It closes the list and then offers
  // the review from "Breaches" on the root navigator, as the other result pages do.
  void theBreachListsBackButtonOffersTheReview_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("ar") << "ar";
  }
  void theBreachListsBackButtonOffersTheReview() {
    QFETCH(QString, language);
    localization_.setLanguageCode(language);
    navigator_->setProperty("mirrored", localization_.isRightToLeft());
    markTutorialShownAndScanned();
    monitor_->verifiedBreaches = 1;
    monitor_->breaches << QVariantMap{{"key", "a"}, {"title", "Site a"}, {"email", "a@example.com"}};
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachesList"));
    const QRectF arrow = arrowOf(scene_->find("breachesBack"));
    tap(scene_->find("scanNewEmailButton"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    const QRectF othersArrow = arrowOf(scene_->find("EmailsListPage")->findChild<QQuickItem*>("appBarBackButton"));
    QCOMPARE(arrow, othersArrow);
    QCOMPARE(arrow.center().x(), localization_.isRightToLeft() ? 390.0 - 28 : 28.0);
    navigator_->pop();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachesList"));
    QVERIFY(reviewOffers_.isEmpty());
    tap(scene_->find("breachesBack"));
    QTRY_COMPARE(navigator_->routeNames(), QStringList{"DashboardRoot"});
    QCOMPARE(reviewOffers_, (QList<QPair<Navigator*, QString>>{{navigator_, QStringLiteral("Breaches")}}));
  }

  // A breach marked fixed on its details page: the page closes with true at once and the
  // list fixes the breach. Only when the service fixed it does the first-breach popup show
  // (once per installation), and only its closing records it as shown; a fix that emptied the
  // list closes the list and shows the all-done popup after that.
  void theFirstBreachPopupFollowsAFixThatWasDone_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QVariantList>("fixedKeys");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QStringList>("routesAfterFix");
    QTest::addColumn<QStringList>("routesAfterPopup");
    const QStringList list{"DashboardRoot", "BreachesList"};
    const QStringList popup{"DashboardRoot", "BreachesList", "FirstBreachSarv"};
    QTest::newRow("not fixed") << QStringList{"a", "b"} << QVariantList{} << false << list << list;
    QTest::newRow("fixed") << QStringList{"a", "b"} << QVariantList{"a"} << false << popup << list;
    QTest::newRow("fixed, popup shown before") << QStringList{"a", "b"} << QVariantList{"a"} << true << list << list;
    QTest::newRow("the last card fixed") << QStringList{"a"} << QVariantList{"a"} << false << popup
                                         << QStringList{"DashboardRoot", "AllDoneSarv"};
  }
  void theFirstBreachPopupFollowsAFixThatWasDone() {
    QFETCH(QStringList, keys);
    QFETCH(QVariantList, fixedKeys);
    QFETCH(bool, shownBefore);
    QFETCH(QStringList, routesAfterFix);
    QFETCH(QStringList, routesAfterPopup);
    markTutorialShownAndScanned();
    monitor_->verifiedBreaches = int(keys.size());
    for (const QString& key : keys)
      monitor_->breaches << QVariantMap{{"key", key}, {"title", "Site " + key}, {"email", "a@example.com"}};
    monitor_->fixedKeys = fixedKeys;
    monitor_->firstPopupShown = shownBefore;
    monitor_->fixHeld = std::make_shared<CompletionSignal>();
    enter();
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachesList"));
    QQuickItem* page = scene_->find("BreachesPage");
    auto* cards = page->property("cards").value<BreachListModel*>();
    QTRY_COMPARE(cards->rowCount(), keys.size());
    QMetaObject::invokeMethod(page, "tapCard", Q_ARG(QVariant, QStringLiteral("a")));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("BreachDetails"));
    tap(scene_->find("markAsFixedButton"));
    // The details have closed and the fix runs: nothing says it is done yet.
    QTRY_COMPARE(monitor_->calls, QStringList{"fix:a"});
    QCOMPARE(navigator_->routeNames(), (QStringList{"DashboardRoot", "BreachesList"}));
    QVERIFY(cards->fixing());
    monitor_->fixHeld->complete();
    QTRY_VERIFY(!cards->fixing());
    QCOMPARE(navigator_->routeNames(), routesAfterFix);
    QCOMPARE(cards->rowCount(), keys.size() - fixedKeys.size());
    QCOMPARE(monitor_->firstPopupShown, shownBefore);
    if (routesAfterFix.last() == "FirstBreachSarv") tap(scene_->find("dialogButton"));
    QTRY_COMPARE(navigator_->routeNames(), routesAfterPopup);
    QCOMPARE(monitor_->firstPopupShown, shownBefore || !fixedKeys.isEmpty());
  }

  // The popup asking to verify addresses goes with the list that showed it, when the list
  // is taken away from under it (a push action opening another page).
  void theVerifyPopupGoesWithItsList() {
    monitor_->list << address("a", false, true);
    detachOpen(screens_->openEmailsListPage(*navigator_, SarvScreens::ListMode::verifyEmail));
    QTRY_VERIFY(scene_->find("letsVerifyOk"));
    QCOMPARE(navigator_->currentRouteName(), QStringLiteral("LetsVerifySarv"));
    QVERIFY(navigator_->removeRoute(navigator_->routeOf(scene_->find("EmailsListPage"))));
    QTRY_COMPARE(navigator_->routeNames(), QStringList{"DashboardRoot"});
  }

  // "Remove" removes the address and closes the confirmation, leaving the e-mail list.
  void removingAnAddressClosesTheConfirmation() {
    monitor_->list << address("a", true, false);
    detachOpen(screens_->openEmailsListPage(*navigator_, SarvScreens::ListMode::scanEmail));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QTRY_VERIFY(scene_->find("removeSarvEmail"));
    tap(scene_->find("removeSarvEmail"));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("DeleteSarvEmail"));
    tap(scene_->find("dialogButton"));
    QTRY_COMPARE(navigator_->routeNames(), (QStringList{"DashboardRoot", "EmailsList"}));
    QCOMPARE(monitor_->calls, QStringList{"remove:a"});
  }

  // My emails says when the list could not be loaded and offers to load it again (the
  // monitor's scan); the note goes once the list has loaded.
  void theEmailListSaysWhenItCouldNotLoad() {
    monitor_->state = SarvLoadState::loadFailed;
    detachOpen(screens_->openEmailsListPage(*navigator_, SarvScreens::ListMode::scanEmail));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QTRY_VERIFY(scene_->find("sarvEmailsLoadFailed"));
    QVERIFY(scene_->find("sarvEmailsLoadFailed")->isVisible());
    // The list it would speak of is unknown: no word of the monitoring being on.
    QQuickItem* monitoringOn = scene_->find("sarvMonitoringOn");
    QVERIFY(monitoringOn);
    QVERIFY(!monitoringOn->isVisible());
    // One reload at a time, and the button shows it runs.
    monitor_->scanHeld = std::make_shared<kestrix::platform::CompletionSignal>();
    QQuickItem* retry = scene_->find("sarvEmailsRetry");
    tap(retry);
    QTRY_COMPARE(monitor_->calls, QStringList{"scan"});
    QCOMPARE(retry->property("buttonState").toInt(), int(ButtonState::progress));
    tap(retry);
    monitor_->scanHeld->complete();
    QTRY_COMPARE(retry->property("buttonState").toInt(), int(ButtonState::enabled));
    QCOMPARE(monitor_->calls, QStringList{"scan"});
    monitor_->state = SarvLoadState::loaded;
    emit monitor_->changed();
    QTRY_VERIFY(!scene_->find("sarvEmailsLoadFailed")->isVisible());
    QVERIFY(monitoringOn->isVisible());
  }

  // Back from the page of an added address, the field is empty and "Scan new email" is
  // disabled. An address monitored but never scanned may be typed again: it is scanned then.
  // An added address the service answered unscanned is not known to be safe: no page opens.
  void theScanButtonFollowsTheFieldAfterAnAddition_data() {
    QTest::addColumn<bool>("monitoredUnscanned");
    QTest::addColumn<bool>("serviceScans");
    QTest::newRow("a new address") << false << true;
    QTest::newRow("an address never scanned") << true << true;
    QTest::newRow("answered unscanned") << false << false;
  }
  void theScanButtonFollowsTheFieldAfterAnAddition() {
    QFETCH(bool, monitoredUnscanned);
    QFETCH(bool, serviceScans);
    if (monitoredUnscanned) monitor_->list << address("safe.x", false, false, false, false);
    monitor_->scansAdded = serviceScans;
    detachOpen(screens_->openEmailsListPage(*navigator_, SarvScreens::ListMode::scanEmail));
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QTRY_VERIFY(scene_->find("emailField"));
    tap(scene_->find("emailField"));
    for (const QChar key : QStringLiteral("safe.x@example.com"))
      QTest::sendKeyEvent(QTest::Click, &scene_->window(), Qt::Key_unknown, QString(key), Qt::NoModifier);
    QCOMPARE(scene_->find("emailButton")->property("buttonState").toInt(), int(ButtonState::enabled));
    tap(scene_->find("emailButton"));
    if (serviceScans) {
      QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("SafeSarvEmail"));
      navigator_->pop();
    } else {
      // The field is cleared just before the page of the address would be pushed.
      QTRY_COMPARE(scene_->find("sarvEnterEmail")->property("text").toString(), QString());
    }
    QTRY_COMPARE(navigator_->currentRouteName(), QStringLiteral("EmailsList"));
    QTRY_VERIFY(scene_->find("emailField")->isVisible());
    QCOMPARE(scene_->find("sarvEnterEmail")->property("text").toString(), QString());
    QCOMPARE(scene_->find("emailButton")->property("buttonState").toInt(), int(ButtonState::disabled));
    QCOMPARE(monitor_->calls, QStringList{"add:safe.x@example.com"});
  }

 private:
  void enter(bool* done = nullptr) {
    kestrix::detach([](SarvScreens& screens, Navigator& navigator, bool* done) -> QCoro::Task<> {
      co_await screens.openBreachesPage(navigator);
      if (done) *done = true;
    }(*screens_, *navigator_, done), "entering");
  }
  // A tap in the middle of `item`, on the scene's window (shown for it).
  void tap(QQuickItem* item) {
    QVERIFY(item);
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }
  // Where the back arrow (the icon, a text of the icon font) inside the back button `button`
  // is drawn, in the scene.
  static QRectF arrowOf(const QQuickItem* button) {
    if (!button) return {};
    for (const QQuickItem* item : button->findChildren<QQuickItem*>()) {
      if (item->inherits("QQuickText")) return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    return {};
  }
  static void detachOpen(QCoro::Task<> task) { kestrix::detach(std::move(task), "opening"); }
  void markTutorialShown() {
    QVERIFY(runTask(completed(fixture_->dashboard->setInfoPopupShown(FeatureType::sarv))).finished);
  }
  void markScanned() { QVERIFY(runTask(completed(fixture_->breaches->scan())).finished); }
  void markTutorialShownAndScanned() {
    markTutorialShown();
    markScanned();
  }

  FakeClock clock_;
  RecordingUrlLauncher launcher_;
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<DashboardFixture> fixture_;
  std::unique_ptr<FakeSarvMonitor> monitor_;
  std::unique_ptr<SarvScreens> screens_;
  std::unique_ptr<KitScene> scene_;
  Navigator* navigator_ = nullptr;
  QList<QPair<Navigator*, QString>> reviewOffers_;
};

KESTRIX_GUI_TEST(TestSarvNavigation)

}  // namespace tst_sarv_navigation

#include "tst_sarv_navigation.moc"
