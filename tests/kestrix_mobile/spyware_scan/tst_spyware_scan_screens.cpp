/*
 * Tests for the spyware-scan results page, the dashboard tile and the help tutorial. Each test
 * builds a SpywareScanFixture over a small catalogue of dangerous, parental and ordinary apps,
 * runs a scan, and loads QML into a KitScene whose context properties point at the fixture's
 * cubit, area and the localization scope. The test then taps items by object name, checks what is
 * visible, and reads the analytics names recorded in reports_. The fixture, scene, reports, fake
 * clock and localization are members shared by the helpers; init and cleanup rebuild or reset them
 * around every test function.
 */
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "kestrix_core/common/task_failure.h"
#include "kestrix_core/spyware_scan/catalogue_fixture.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/spyware_scan/spyware_scan_fixture.h"
#include "l10n/localization_scope.h"
#include "platform/async/fake_clock.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/support/recorded_reports.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"

namespace tst_spyware_scan_screens {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

// The results scene: a Navigator whose first route is the results page; `scanCubit` and `l10n` are
// the context properties that show() sets before creating it.
constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SpywareScan
Navigator {
    objectName: "navigator"
    width: 400; height: 800
    initialRoute: "SpywareScan"
    routes: ({ SpywareScan: results })
    Component {
        id: results
        SpywareScanPage { cubit: scanCubit; texts: l10n.texts }
    }
}
)";

// The results page of a phone 390 wide and, below it, the dashboard's tile at the width the
// dashboard gives it; mirrored for right-to-left languages.
constexpr char kTileScene[] = R"(
import QtQuick
import Kestrix.SpywareScan
Item {
    width: 390; height: 844
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    SpywareScanPage { anchors.fill: parent; cubit: scanCubit; texts: l10n.texts; showTutorial: function(navigator) {} }
    SpywareScanArea { y: 400; width: 175; model: scanArea; texts: l10n.texts }
}
)";

// Depth-first, pre-order search that returns the first match that is also visible, so a hidden
// copy with the same name is passed over; returns nullptr when nothing matches.
QQuickItem* findVisible(QQuickItem* root, const QString& objectName) {
  if (root->objectName() == objectName && root->isVisible()) return root;
  for (QQuickItem* child : root->childItems()) {
    // Children are searched even when the parent itself did not match.
    if (QQuickItem* found = findVisible(child, objectName)) return found;
  }
  return nullptr;
}

// The item's own box mapped into scene coordinates, so boxes from different parents can be
// compared.
QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

}  // namespace

// Tests that build scenes run under KESTRIX_GUI_TEST; every helper below reads scene_ and
// fixture_, so it needs show() or its own scene setup to have run first.
class TestSpywareScanScreens : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any QML that imports Kestrix.SpywareScan is created.
  void initTestCase() { registerSpywareScanTypes(); }

  void init() {
    // Installed before any scene is built, so every Navigator made in a test picks it up; cleanup
    // sets it back to null.
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    // A fresh recorder for each test, so tracked() lists only that test's events.
    reports_.emplace();
  }

  void cleanup() {
    // Restores English here as well, because a failed check returns early and skips a test's own
    // reset.
    l10n_.setLanguageCode(QStringLiteral("en"));
    // The scene holds raw pointers to the fixture's cubit and area as context properties, so it is
    // destroyed before the fixture.
    scene_.reset();
    fixture_.reset();
    reports_.reset();
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  // Nothing to report shows the clean result, also when the only apps found are ordinary.
  void noResultsShowTheEmptyPage_data() {
    QTest::addColumn<QSet<QString>>("installed");
    QTest::newRow("nothing installed") << QSet<QString>{};
    QTest::newRow("only an ordinary app") << QSet<QString>{"plain"};
  }
  void noResultsShowTheEmptyPage() {
    QFETCH(QSet<QString>, installed);
    show(installed);
    QVERIFY(scene_->find("EmptyResultPage"));
    QVERIFY(scene_->find("rescanEmptyButton")->isVisible());
    QCOMPARE(scene_->find("lastScanDate")->property("text").toString(), QString("today, 12:00"));
  }

  // The clean result speaks the user's language: the last-scan line, also for "today", with
  // the clock mark only before a scan of today, and the counts of nothing found in the
  // language's digits.
  void emptyResultFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("zero");
    QTest::newRow("en today") << "en" << 0 << "today, 12:00" << "0";
    QTest::newRow("en a day later") << "en" << 1 << "1 day ago" << "0";
    QTest::newRow("ar today") << "ar" << 0 << QString::fromUtf8("اليوم، ١٢:٠٠") << QString::fromUtf8("٠");
    QTest::newRow("ar three days later") << "ar" << 3 << QString::fromUtf8("منذ ٣ أيام") << QString::fromUtf8("٠");
    QTest::newRow("de three days later") << "de" << 3 << "vor 3 Tagen" << "0";
    QTest::newRow("pl five days later") << "pl" << 5 << "5 dni temu" << "0";
  }
  void emptyResultFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(int, days);
    QFETCH(QString, shown);
    QFETCH(QString, zero);
    l10n_.setLanguageCode(language);
    // The clock moves on by whole days after the scan; e.g. 3 days is 72 hours, shown as "vor 3
    // Tagen" in German.
    show({}, std::chrono::hours(24 * days));
    QCOMPARE(scene_->find("lastScanDate")->property("text").toString(), shown);
    QCOMPARE(scene_->find("lastScanTodayIcon")->isVisible(), days == 0);
    // The clean result shows two count labels, and each must be "0" in that language's digits.
    const QList<QQuickItem*> counts = visibleNamed(QStringLiteral("emptyResultCount"));
    QCOMPARE(counts.size(), 2);
    for (const QQuickItem* count : counts) QCOMPARE(count->property("text").toString(), zero);
    // Reset inline as well as in cleanup, so later checks in the same run start in English.
    l10n_.setLanguageCode(QStringLiteral("en"));
  }

  // In every language the tile's name and status line and the page's title are shown whole,
  // and the tile's texts stay clear of its button.
  void titlesAndStatusAreShownWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("risky");
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) {
      QTest::addRow("%s, apps found", language) << QString::fromLatin1(language) << true;
      QTest::addRow("%s, scan recommended", language) << QString::fromLatin1(language) << false;
    }
  }
  void titlesAndStatusAreShownWhole() {
    QFETCH(QString, language);
    QFETCH(bool, risky);
    l10n_.setLanguageCode(language);
    // Built by hand instead of with show(), because this scene also needs the area model and the
    // scan is optional.
    fixture_ = std::make_unique<SpywareScanFixture>(
        clock_, QList<IosScanItemsDataModel>{catalogueEntry("zeta", "dangerous", "Zeta")}, QSet<QString>{"zeta"});
    if (risky) {
      // Only the risky rows scan; without a scan the area's status stays "recommended", as checked
      // below.
      QVERIFY(!taskFailure(fixture_->repo->scan()));
      // Lets the scan's queued results reach the cubit and area before the scene reads them.
      drainEvents();
    }
    scene_ = std::make_unique<KitScene>();
    // The page's time texts then read the fake clock, not the wall clock.
    kestrix::shared_ui::setUiClock(scene_->engine(), &clock_);
    scene_->setContextProperty("scanCubit", fixture_->cubit.get());
    scene_->setContextProperty("scanArea", fixture_->area.get());
    scene_->setContextProperty("l10n", &l10n_);
    // Replaces %1 with "true" only for Arabic, which mirrors the layout of the page and the tile.
    QVERIFY2(scene_->create(QByteArray(kTileScene).replace("%1", language == "ar" ? "true" : "false")),
             qPrintable(scene_->errors()));
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
    QCOMPARE(fixture_->area->status(), QString(risky ? "found" : "recommended"));

    // The tile's button in scene coordinates; every text below is checked against it.
    const QRectF button = sceneRect(scene_->find("spywareScanAreaButton"));
    for (const char* name : {"spywareScanTitle", "spywareScanStatus", "appBarTitle"}) {
      QQuickItem* text = findVisible(scene_->root(), QString::fromLatin1(name));
      QVERIFY2(text, name);
      QVERIFY2(!text->property("text").toString().isEmpty(), name);
      QVERIFY2(!text->property("truncated").toBool(), name);
      // What is drawn, not the box: a wrapped text may paint beyond a fixed height.
      const QRectF drawn = sceneRect(text).adjusted(0, 0, 0, text->property("contentHeight").toReal() - text->height());
      QVERIFY2(!drawn.intersects(button), name);
    }
  }

  // Dangerous apps Zeta and Beta and a parental Alpha: one section Beta, Zeta, Alpha, the
  // ordinary app left out; "Let's fix it" opens Beta, whose "Ignore anyway" closes popup and
  // page and moves Beta to the reviewed section.
  void fixingAndIgnoringByTouch() {
    show({"zeta", "beta", "alpha", "plain"});
    QStringList shown;
    for (QQuickItem* tile : tiles()) shown << tile->objectName();
    QCOMPARE(shown, (QStringList{"appInfo_com.example.beta", "appInfo_com.example.zeta", "appInfo_com.example.alpha"}));
    QVERIFY(scene_->find("rescanButton")->isVisible());

    tap("letsFixItButton");
    auto* navigator = scene_->find<Navigator>("navigator");
    // QTRY because the route push finishes after the click's events are processed.
    QTRY_COMPARE(navigator->currentRouteName(), QString("DangerousAppDetails"));
    QCOMPARE(navigator->currentRoute()->arguments().toMap().value("appPackage").toString(), QString("com.example.beta"));
    QVERIFY(tracked().contains("ButtonLetsFixItPressed"));

    tap("ignoreAppButton");
    // The confirmation button appears only once the popup has been built and shown.
    QTRY_VERIFY(scene_->find("ignoreAnywayButton") && scene_->find("ignoreAnywayButton")->isVisible());
    tap("ignoreAnywayButton");
    // Back to depth 1: only the results route is left on the navigator.
    QTRY_COMPARE(navigator->depth(), 1);
    QTRY_VERIFY(scene_->find("section_ignoreList"));
    // Read from the repository's last scan, not from the screen.
    QCOMPARE(typeOf("com.example.beta"), ScanItemType::ignoreList);
  }

  // "Mark as completed" starts the rescan and closes the steps and the detail page at once.
  void markingTheUninstallCompleted() {
    show({"zeta"});
    tap("appInfo_com.example.zeta");
    auto* navigator = scene_->find<Navigator>("navigator");
    QTRY_COMPARE(navigator->currentRouteName(), QString("DangerousAppDetails"));
    tap("howToUninstallButton");
    QTRY_COMPARE(navigator->currentRouteName(), QString("UninstallIosAppInstruction"));
    tap("markAsCompletedButton");
    QTRY_COMPARE(navigator->depth(), 1);
    QTRY_VERIFY(tracked().contains("SpywareRescanFinished"));
    QVERIFY(tracked().contains("ButtonMarkCompletedAndRescanAppPressed"));
  }

  // An ignored app's tile is busy until its un-ignore has finished; an ordinary app's tile
  // does nothing.
  void unIgnoringShowsProgress() {
    show({"zeta"});
    // Ignores the only scanned app through the repository, not by touch, so the page must follow
    // the repository's change.
    QVERIFY(!taskFailure(fixture_->repo->ignoreApp(fixture_->repo->getLastScannedApps().first())));
    QTRY_VERIFY(scene_->find("section_ignoreList"));
    QCOMPARE(scene_->find("rescanButton")->isVisible(), true);
    QVERIFY(!scene_->find("letsFixItButton")->isVisible());

    QQuickItem* tile = scene_->find("appInfo_com.example.zeta");
    // Counts every change of the tile's busy flag during the tap that follows.
    QSignalSpy busy(tile, SIGNAL(busyChanged()));
    tapItem(tile);
    QTRY_VERIFY(scene_->find("section_dangerous"));
    // Exactly two changes: one to busy and one back once the un-ignore finished.
    QCOMPARE(busy.size(), 2);  // on, then off once the un-ignore finished
    QCOMPARE(fixture_->repo->getLastScannedApps().first().type, ScanItemType::dangerous);
  }

  // In every language an ignored app's name keeps at least the room of its "Unignore" action
  // beside it: the action is never so long that it squeezes the name away.
  void anIgnoredAppKeepsRoomForItsNameInEveryLanguage() {
    show({"zeta"});
    QVERIFY(!taskFailure(fixture_->repo->ignoreApp(fixture_->repo->getLastScannedApps().first())));
    QTRY_VERIFY(scene_->find("section_ignoreList"));
    QQuickItem* tile = scene_->find("appInfo_com.example.zeta");
    // The language is switched on the live scene; the same tile is checked again after each
    // switch, with no rebuild.
    for (const QString& language : l10n_.supportedLanguages()) {
      l10n_.setLanguageCode(language);
      QQuickItem* name = findVisible(tile, QStringLiteral("appInfoName"));
      QQuickItem* action = findVisible(tile, QStringLiteral("appInfoAction"));
      QVERIFY(name && action);
      QCOMPARE(action->property("text").toString(), l10n_.texts()->spywareScanUnignore());
      // The name must be at least as wide as the action beside it.
      QVERIFY2(name->width() >= action->width(), qPrintable(language));
    }
  }

  // From a help button the first step has no "Scan now"; the steps report their events in
  // order and the last lists the three ignore reasons as bullet lines.
  void tutorialFromAHelpButton() {
    // A scene of its own without a fixture, as the tutorial sheet needs only the texts.
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty("l10n", &l10n_);
    QVERIFY2(scene_->create(R"(
import QtQuick
import Kestrix.SpywareScan
Item {
    width: 390; height: 760
    RootTutorialPageSS { objectName: "sheet"; anchors.fill: parent; texts: l10n.texts; openFeaturePageButton: false }
}
)"), qPrintable(scene_->errors()));
    QQuickItem* sheet = scene_->find("sheet");
    QVERIFY(!scene_->find("tutorialFinish")->isVisible());
    // The sheet exposes its tutorial cubit as a property; pages are turned through it rather than
    // by taps.
    QObject* cubit = sheet->property("tutorial").value<QObject*>();
    // Six calls, from the opening page through steps 1 to 6; each page shown records one event,
    // giving the seven names compared below.
    for (int step = 1; step < 7; ++step) QMetaObject::invokeMethod(cubit, "nextPage");
    QStringList reasons;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      // Matched by class-name prefix because a type declared in QML gets a generated class name
      // that starts with its type name.
      if (QByteArray(item->metaObject()->className()).startsWith("DotTextWidget")) reasons << item->property("text").toString();
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(sheet);
    QCOMPARE(reasons, (QStringList{"You don’t remember installing it", "You’re not sure what it does",
                                   "You don’t trust whoever installed it"}));
    QCOMPARE(tracked(), (QStringList{"WhatsSpywareScanShown", "SpywareScanTutorialStep1Shown", "SpywareScanTutorialStep2Shown",
                                     "SpywareScanTutorialStep3Shown", "SpywareScanTutorialStep4Shown",
                                     "SpywareScanTutorialStep5Shown", "SpywareScanTutorialStep6Shown"}));
  }

 private:
  // Shows the results page `later` after a scan of the `installed` apps.
  void show(QSet<QString> installed, std::chrono::milliseconds later = {}) {
    // The catalogue lists four apps; only those in `installed` are found by the scan.
    fixture_ = std::make_unique<SpywareScanFixture>(
        clock_,
        QList<IosScanItemsDataModel>{catalogueEntry("zeta", "dangerous", "Zeta"), catalogueEntry("beta", "dangerous", "Beta"),
                                     catalogueEntry("alpha", "parental", "Alpha"), catalogueEntry("plain", "other", "Plain")},
        std::move(installed));
    // The scan runs before the clock moves, so the last-scan date is the scan's time and the page
    // is seen `later`.
    QVERIFY(!taskFailure(fixture_->repo->scan()));
    // Delivers the scan's queued events before the scene is created.
    drainEvents();
    clock_.advance(later);
    scene_ = std::make_unique<KitScene>();
    // The "today" or "days ago" text is computed from clock_.
    kestrix::shared_ui::setUiClock(scene_->engine(), &clock_);
    scene_->setContextProperty("scanCubit", fixture_->cubit.get());
    scene_->setContextProperty("l10n", &l10n_);
    QVERIFY2(scene_->create(kScene), qPrintable(scene_->errors()));
  }

  // Every visible item with that name anywhere under the root, in tree order.
  QList<QQuickItem*> visibleNamed(const QString& objectName) const {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->objectName() == objectName && item->isVisible()) found << item;
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(scene_->root());
    return found;
  }

  // Visible result tiles, found by their "appInfo_" name prefix.
  QList<QQuickItem*> tiles() const {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->objectName().startsWith("appInfo_") && item->isVisible()) found << item;
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(scene_->root());
    // Sorted by their top edge in the scene, so the list follows the on-screen order rather than
    // the tree order.
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
      return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    return found;
  }

  // Fails the current check unless the item exists and is visible, then clicks it.
  void tap(const char* objectName) {
    QQuickItem* item = scene_->find(QString::fromLatin1(objectName));
    QVERIFY2(item && item->isVisible(), objectName);
    tapItem(item);
  }

  void tapItem(QQuickItem* item) {
    // The click lands on the item's centre, mapped to the scene and rounded to whole pixels.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  ScanItemType typeOf(const QString& bundleId) const {
    for (const auto& app : fixture_->repo->getLastScannedApps()) {
      if (app.bundleId == bundleId) return app.type;
    }
    // An id that is not among the last scanned apps reads as ok.
    return ScanItemType::ok;
  }

  // The names of the analytics events recorded since init, in order.
  QStringList tracked() const {
    QStringList names;
    for (const auto& event : reports_->analytics->tracked()) names << event.name;
    return names;
  }

  // Members are destroyed in reverse order, so the scene goes before the fixture and the reports,
  // while the clock and localization outlive them all.
  FakeClock clock_;
  kestrix::l10n::LocalizationScope l10n_{QStringLiteral("en")};
  std::optional<kestrix::testing::RecordedReports> reports_;
  std::unique_ptr<SpywareScanFixture> fixture_;
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestSpywareScanScreens)

}  // namespace tst_spyware_scan_screens

#include "tst_spyware_scan_screens.moc"
