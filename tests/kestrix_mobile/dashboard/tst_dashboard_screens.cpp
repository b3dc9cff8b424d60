#include <QMarginsF>
#include <QRegularExpression>
#include <QTest>
#include <utility>

#include "kestrix_mobile/app_settings/language_selector.h"
#include "kestrix_mobile/app_settings/settings_cubit.h"
#include "kestrix_mobile/dashboard/dashboard_fixture.h"
#include "kestrix_mobile/dashboard/dashboard_model.h"
#include "kestrix_mobile/dashboard/dashboard_root_cubit.h"
#include "kestrix_mobile/dashboard/feature_scan_animation.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/push_notifications/notifications_handler.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/async/fake_clock.h"
#include "platform/haptics/qml_haptics.h"
#include "platform/haptics/recording_haptic_feedback.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"
#include "platform/navigation/page_route_factory.h"
#include "platform/navigation/route.h"
#include "platform/navigation/screen_metrics.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/language_scene.h"
#include "shared_ui/scaffolds/ui_clock.h"
#include "shared_ui/scan_page/feature_scan_controller.h"

namespace tst_dashboard_screens {

using namespace kestrix::core;
using namespace kestrix::mobile;
using namespace kestrix::platform;

namespace {

constexpr char kScene[] = R"(
import QtQuick
import Kestrix.Dashboard
DashboardRootPage {
    width: 400; height: 800
    property int supportOpened: 0
    property int signInOpened: 0
    rootCubit: galleryRootCubit
    model: galleryDashboard
    texts: l10n.texts
    signedIn: true
    openEmailSupport: function(navigator) { supportOpened += 1 }
    signIn: function(navigator) { signInOpened += 1 }
}
)";

// The root page as the App shows it, on the first-screen navigator, with feature tiles (the
// last one has a button at its foot) and a Settings tab that has a navigator of its own, as
// the settings module has. `open(kind)` opens a kit surface from the Settings tab's page.
constexpr char kTiledScene[] = R"(
import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard
Navigator {
    id: app
    width: 390; height: 844
    property bool mirrored: false
    property int lastTileTapped: 0
    property int surfaceTapped: 0
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true
    initialRoute: "MainPage"
    routes: ({ MainPage: rootPage })

    function open(kind) { return settingsMenu().open(kind) }
    function settingsMenu() {
        const stack = [app]
        while (stack.length > 0) {
            const item = stack.pop()
            if (item.objectName === "settingsMenu") return item
            for (let i = 0; i < item.children.length; ++i) stack.push(item.children[i])
        }
        return null
    }

    Component {
        id: rootPage
        DashboardRootPage {
            rootCubit: galleryRootCubit
            model: galleryDashboard
            texts: l10n.texts
            tiles: ({ antiSpySetup: tile, spywareScan: tile, systemCheck: tile, spyCamDetector: tile, sarv: lastTile })
            settingsPage: Component {
                Navigator { initialRoute: "Menu"; routes: ({ Menu: menu }) }
            }
        }
    }
    Component { id: tile; Rectangle { implicitHeight: 240; color: "#F2F2FB" } }
    Component {
        id: lastTile
        Rectangle {
            implicitHeight: 240
            color: "#F2F2FB"
            Rectangle {
                objectName: "lastTileButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 15 }
                height: 40
                MouseArea { anchors.fill: parent; onClicked: app.lastTileTapped += 1 }
            }
        }
    }
    Component {
        id: menu
        Item {
            id: page
            objectName: "settingsMenu"
            function open(kind) {
                if (kind === "sheet") return Dialogs.showRoundedModalBottomSheet(page, surface)
                if (kind === "alert") return Dialogs.showAlertDialog(page, surface, "TestPopup")
                return Dialogs.showCustomDialog(page, surface)
            }
        }
    }
    Component {
        id: surface
        Rectangle {
            objectName: "kitSurface"
            implicitWidth: 300
            implicitHeight: 200
            MouseArea { anchors.fill: parent; onClicked: app.surfaceTapped += 1 }
        }
    }
}
)";

// The root page with the features' own tiles before their state holders are there (as on
// the first frame after the activation page), mirrored for `%1`.
constexpr char kFeatureTilesScene[] = R"(
import QtQuick
import Kestrix.Dashboard
import Kestrix.Sarv
import Kestrix.SpyCamDetector
import Kestrix.SpywareScan
import Kestrix.SystemCheck
DashboardRootPage {
    id: page
    width: 390; height: 844
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    rootCubit: galleryRootCubit
    model: galleryDashboard
    texts: l10n.texts
    tiles: ({ spywareScan: scanTile, systemCheck: systemCheckTile, spyCamDetector: spyCamTile, sarv: sarvTile })
    Component { id: scanTile; SpywareScanArea { texts: page.texts } }
    Component { id: systemCheckTile; SystemCheckArea { texts: page.texts } }
    Component { id: spyCamTile; SpyCamDetectorArea { texts: page.texts } }
    Component { id: sarvTile; SarvAreaWidget { texts: page.texts } }
}
)";

// The bottom bar alone over a navy page.
constexpr char kBarScene[] = R"(
import QtQuick
import Kestrix.Dashboard
Rectangle {
    width: 400; height: 200
    color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 1)
    BottomBarChatWidget { cubit: galleryRootCubit; texts: l10n.texts; backdropSource: parent }
}
)";

// Performs `action` and marks `closed` once the page it opened has been closed.
QCoro::Task<> handleAction(NotificationsHandler& handler, QString action, bool& closed) {
  co_await handler.handleAction(std::move(action));
  closed = true;
}

QCoro::Task<> awaitScan(QCoro::Task<std::optional<bool>> scan, std::optional<bool>& result, bool& done) {
  result = co_await std::move(scan);
  done = true;
}

// Visits `item` and everything drawn inside it, parents first, in painting order.
void forEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  visit(item);
  for (QQuickItem* child : item->childItems()) forEachItem(child, visit);
}

}  // namespace

class TestDashboardScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    registerDashboardTypes();
    registerSpywareScanTypes();
    registerSystemCheckTypes();
    registerSpyCamDetectorTypes();
    registerSarvTypes();
    registerAppSettingsTypes();
  }

  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }

  void cleanup() {
    scene_.reset();
    model_.reset();
    cubit_.reset();
    fixture_.reset();
    ScreenMetrics::instance().setSafeAreaInsets({});
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
    localization_.setLanguageCode(QStringLiteral("en"));
  }

  // Every binding of the dashboard and its tiles finds what it reads: building and showing
  // them logs no warning (a style or text style that is not there would).
  void featureTilesBuildWithoutWarnings_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
  }
  void featureTilesBuildWithoutWarnings() {
    QFETCH(bool, mirrored);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
    show(40.0, QByteArray(kFeatureTilesScene).replace("%1", mirrored ? "true" : "false").constData());
    for (const char* tile : {"spywareScanArea", "systemCheckArea", "spyCamDetectorArea", "sarvAreaWidget"}) {
      QVERIFY2(scene_->find(QString::fromLatin1(tile)), tile);
    }
  }

  void tabsSwitchAndTheDashboardIsReportedAgain() {
    show();
    QVERIFY(scene_->find(QStringLiteral("DashboardPage")));
    QCOMPARE(events(), QStringList{"DashboardOpened"});

    QQuickItem* selection = scene_->find(QStringLiteral("bottomBarSelection"));
    QVERIFY(selection);
    const qreal homeX = selection->x();
    tap("bottomBarSettings");
    QCOMPARE(cubit_->state(), DashboardRootState::settings);
    QTRY_VERIFY(!scene_->find(QStringLiteral("DashboardPage")));
    // The selection circle slides behind the Settings tab.
    QTRY_VERIFY(selection->x() > homeX + 100);
    QVERIFY(scene_->find(QStringLiteral("dashboardSettingsTab")));

    // The support tab reports, asks for the support sheet and changes no tab.
    tap("bottomBarSupport");
    QCOMPARE(cubit_->state(), DashboardRootState::settings);
    QCOMPARE(scene_->root()->property("supportOpened").toInt(), 1);

    tap("bottomBarHome");
    QCOMPARE(cubit_->state(), DashboardRootState::areas);
    QTRY_VERIFY(scene_->find(QStringLiteral("DashboardPage")));
    QCOMPARE(events(), (QStringList{"DashboardOpened", "SettingsBottomBarButtonClicked", "ChatBottomBarButtonClicked",
                                    "DashboardBottomBarButtonClicked", "DashboardOpened"}));
    // Home again changes nothing, so nothing redraws.
    tap("bottomBarHome");
    QCOMPARE(events().count("DashboardOpened"), 2);
  }

  void scoreCardShowsTheBand_data() {
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("color");
    QTest::newRow("40") << 40.0 << "40" << "Fair" << "#df723a";
    QTest::newRow("40.5") << 40.5 << "41" << "Good" << "#f5ac4c";
    QTest::newRow("99.96") << 99.96 << "100" << "Excellent" << "#009796";
  }

  void scoreCardShowsTheBand() {
    QFETCH(double, score);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    QFETCH(QString, color);
    show(score);
    QCOMPARE(scene_->find(QStringLiteral("scoreValue"))->property("text").toString(), shown);
    QCOMPARE(scene_->find(QStringLiteral("scoreStatusName"))->property("text").toString(), status);
    QCOMPARE(scene_->find(QStringLiteral("scoreIndicator"))->property("progressColor").value<QColor>().name(), color);
  }

  // A score event redraws the card with the repository's new total.
  void scoreEventsRedrawTheCard() {
    show(40.0);
    fixture_->breaches->score = 85.0;
    fixture_->breaches->updateScore();
    QTRY_COMPARE(scene_->find(QStringLiteral("scoreStatusName"))->property("text").toString(), QStringLiteral("Excellent"));
    QCOMPARE(scene_->find(QStringLiteral("scoreValue"))->property("text").toString(), QStringLiteral("85"));
  }

  void detailsOpenTheScorePageWhichHasNone() {
    show(40.0);
    tap("scoreWidgetTap");
    QCOMPARE(events().last(), QStringLiteral("ScoreWidgetClick"));
    auto* navigator = scene_->find<Navigator>(QStringLiteral("dashboardNavigator"));
    QCOMPARE(navigator->depth(), 1);

    tap("scoreDetailsButton");
    QCOMPARE(events().last(), QStringLiteral("ScoreDetailsClick"));
    QCOMPARE(navigator->currentRouteName(), QStringLiteral("AntiSpyScore"));
    QQuickItem* page = navigator->currentRoute()->page();
    QCOMPARE(page->objectName(), QStringLiteral("AntiSpyScorePage"));
    QCOMPARE(page->findChild<QQuickItem*>(QStringLiteral("antiSpyScoreTitle"))->property("text").toString(),
             QStringLiteral("Anti-spy score"));
    QVERIFY(!page->findChild<QQuickItem*>(QStringLiteral("scoreDetailsButton"))->isVisible());
    QStringList ranges;
    forEachItem(page, [&ranges](QQuickItem* item) {
      if (item->objectName() == QLatin1String("scoreRange")) ranges << item->property("text").toString();
    });
    QCOMPARE(ranges, (QStringList{"100-81", "80-61", "60-41", "40-21", "20-1"}));

    tap("antiSpyScoreBack");
    QTRY_COMPARE(navigator->depth(), 1);
  }

  void signInCardWhileSignedOut() {
    show();
    QVERIFY(!scene_->find(QStringLiteral("dashboardLogIn"))->isVisible());
    scene_->root()->setProperty("signedIn", false);
    QVERIFY(scene_->find(QStringLiteral("dashboardLogIn"))->isVisible());
    // The change of state redraws the dashboard, which reports it again.
    QCOMPARE(events().count("DashboardOpened"), 2);
    tap("dashboardLogInButton");
    QCOMPARE(events().last(), QStringLiteral("ButtonDashboardLoginPressed"));
    QCOMPARE(scene_->root()->property("signInOpened").toInt(), 1);
  }

  // At the end of the list the last tile's button lies above the bottom bar, inside the
  // window, and takes a tap; in both directions. The last tile ends 34 above the bar, which
  // a bottom inset moves up: with one, the list ends as much higher.
  void theListEndsAboveTheBottomBar_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<double>("bottomInset");
    QTest::newRow("left to right") << false << 0.0;
    QTest::newRow("right to left") << true << 0.0;
    QTest::newRow("bottom inset") << false << 34.0;
  }
  void theListEndsAboveTheBottomBar() {
    QFETCH(bool, mirrored);
    QFETCH(double, bottomInset);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 0, 0, bottomInset));
    show(40.0, kTiledScene);
    scene_->root()->setProperty("mirrored", mirrored);
    auto* list = scene_->find<QQuickItem>(QStringLiteral("dashboardList"));
    QTRY_VERIFY(list->property("contentHeight").toReal() > list->height());
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    QQuickItem* button = scene_->find(QStringLiteral("lastTileButton"));
    QQuickItem* tile = button->parentItem();
    QQuickItem* bar = scene_->find(QStringLiteral("bottomBarChatWidget"));
    const QRectF buttonRect = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF barRect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    QCOMPARE(barRect.top() - tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())).bottom(), 34.0);
    QVERIFY(scene_->root()->mapRectToScene(QRectF(0, 0, 390, 844)).contains(buttonRect));
    tap("lastTileButton");
    QCOMPARE(scene_->root()->property("lastTileTapped").toInt(), 1);
  }

  // The bar is round, its blurred tint too where the renderer cannot clip it round (here, as
  // in the host): past its corners the page shows as it is, with no square of tint.
  void theBarsCornersShowThePage() {
    show(40.0, kBarScene);
    QQuickItem* bar = scene_->find(QStringLiteral("bottomBarChatWidget"));
    const QRectF rect = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
    const QImage shown = scene_->window().grabWindow();
    const QColor page = shown.pixelColor(QPoint(10, 10));
    QCOMPARE(page, QColor(0x15, 0x1D, 0x51));
    for (const QPointF corner : {rect.topLeft() + QPointF(3, 3), rect.topRight() + QPointF(-4, 3),
                                 rect.bottomLeft() + QPointF(3, -4), rect.bottomRight() + QPointF(-4, -4)}) {
      QCOMPARE(shown.pixelColor(corner.toPoint()), page);
    }
  }

  // Rows of two tiles put the first at the start of the row, the left, and in right-to-left
  // layouts they mirror: the setup guides before the hidden-app scan, the breach monitor
  // before the shared-login teaser, each half the list wide within its margins of 16.
  void tileRowsMirror_data() {
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
  }
  void tileRowsMirror() {
    QFETCH(bool, mirrored);
    show(40.0, kTiledScene);
    scene_->root()->setProperty("mirrored", mirrored);
    const std::pair<const char*, bool> tiles[] = {{"antiSpySetupTile", true},
                                                   {"spywareScanTile", false},
                                                   {"sarvAreaTile", true},
                                                   {"sharedLoginCheckerArea", false}};
    for (const auto& [name, first] : tiles) {
      QQuickItem* tile = scene_->find(QString::fromLatin1(name));
      QVERIFY2(tile && tile->isVisible(), name);
      const QRectF rect = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
      const bool onTheRight = rect.left() > 390 / 2;
      QCOMPARE(onTheRight, first == mirrored);
      QVERIFY2(rect.left() >= 16 - 0.5 && rect.right() <= 390 - 16 + 0.5, name);
      QVERIFY2(rect.width() < 390 / 2 - 16, name);
    }
  }

  // Sheets and dialogs opened from a page inside the root page, also from the navigator
  // of the Settings tab, stand above the bottom bar: a tap where the bar is reaches the
  // surface or its barrier, never the bar.
  void surfacesStandAboveTheBottomBar_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dims");
    QTest::newRow("bottom sheet") << "sheet" << false;
    QTest::newRow("alert dialog") << "alert" << true;
    QTest::newRow("custom dialog") << "custom" << true;
  }
  void surfacesStandAboveTheBottomBar() {
    QFETCH(QString, kind);
    QFETCH(bool, dims);
    show(40.0, kTiledScene);
    tap("bottomBarSettings");
    QTRY_VERIFY(scene_->find(QStringLiteral("settingsMenu")));
    QQuickItem* home = scene_->find(QStringLiteral("bottomBarHome"));
    const QPoint homeCentre = home->mapToScene(QPointF(home->width() / 2, home->height() / 2)).toPoint();
    // The bar's selection slides to Settings on the scene's own animation clock: the bar is
    // read once it has passed the point read.
    QQuickItem* selection = scene_->find(QStringLiteral("bottomBarSelection"));
    QTRY_VERIFY(!selection->mapRectToScene(QRectF(0, 0, selection->width(), selection->height()))
                     .contains(homeCentre + QPoint(30, 0)));
    const QColor before = scene_->window().grabWindow().pixelColor(homeCentre + QPoint(30, 0));

    QVariant route;
    QVERIFY(QMetaObject::invokeMethod(scene_->root(), "open", Q_RETURN_ARG(QVariant, route), Q_ARG(QVariant, kind)));
    QVERIFY(route.value<QObject*>());
    QTRY_VERIFY(scene_->find(QStringLiteral("kitSurface")));
    clock_.advance(std::chrono::seconds(1));
    QTest::qWait(50);
    if (dims) {
      const QColor after = scene_->window().grabWindow().pixelColor(homeCentre + QPoint(30, 0));
      QVERIFY2(after.lightness() < before.lightness() - 60,
               qPrintable(QStringLiteral("%1 -> %2").arg(before.name(), after.name())));
    }
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, homeCentre);
    QCOMPARE(cubit_->state(), DashboardRootState::settings);
    QVERIFY(!events().contains(QStringLiteral("DashboardBottomBarButtonClicked")));
  }

  // Whatever the Settings tab opened goes with it: switched to Home from elsewhere (as the
  // alarm does when the phone comes back), the dashboard shows with no sheet or dialog of
  // that tab over it, on either navigator.
  void surfacesOfTheSettingsTabGoWithIt_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("language sheet") << "language";
    QTest::newRow("bottom sheet") << "sheet";
    QTest::newRow("alert dialog") << "alert";
    QTest::newRow("custom dialog") << "custom";
  }
  void surfacesOfTheSettingsTabGoWithIt() {
    QFETCH(QString, kind);
    show(40.0, kTiledScene);
    tap("bottomBarSettings");
    QTRY_VERIFY(scene_->find(QStringLiteral("settingsMenu")));
    InMemorySnapshotStore store;
    SettingsCubit settings(&store);
    RecordingHapticFeedback haptics;
    QmlHaptics qmlHaptics(haptics);
    QPointer<Route> route;
    if (kind == QLatin1String("language")) {
      // Opened, as the settings module does, from the tab's page around its own navigator.
      route = showLanguageSelector(scene_->find(QStringLiteral("dashboardSettingsTab")), settings, localization_,
                                   qmlHaptics);
    } else {
      QVariant opened;
      QVERIFY(QMetaObject::invokeMethod(scene_->root(), "open", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, kind)));
      route = opened.value<Route*>();
    }
    QVERIFY(route && route->isActive());
    auto* app = qobject_cast<Navigator*>(scene_->root());
    auto* dashboard = scene_->find<Navigator>(QStringLiteral("dashboardNavigator"));
    QCOMPARE(app->depth() + dashboard->depth(), 3);

    cubit_->emitState(DashboardRootState::areas);
    QTRY_VERIFY(scene_->find(QStringLiteral("DashboardPage")));
    QTRY_VERIFY(!route || !route->isActive());
    QCOMPARE(app->routeNames(), QStringList{QStringLiteral("MainPage")});
    QCOMPARE(dashboard->routeNames(), QStringList{QStringLiteral("DashboardRoot")});
  }

  // No text of the root page is cut in any language: the tab labels take two lines and
  // shrink, the score card's title wraps, each within its own box.
  void textsAreNeverCut_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"ar", "de", "en", "es", "fr", "it", "pl", "pt"}) QTest::newRow(language) << language;
  }
  void textsAreNeverCut() {
    QFETCH(QString, language);
    localization_.setLanguageCode(language);
    show(75.0, kTiledScene);
    scene_->root()->setProperty("mirrored", localization_.isRightToLeft());
    QStringList checked;
    forEachItem(scene_->root(), [&checked](QQuickItem* item) {
      const QString name = item->objectName();
      if (name != QLatin1String("bottomBarLabel") && name != QLatin1String("scoreTitle") &&
          name != QLatin1String("scoreStatusName")) {
        return;
      }
      checked << name;
      const QString text = item->property("text").toString();
      QVERIFY2(!text.isEmpty(), qPrintable(name));
      QVERIFY2(!item->property("truncated").toBool(), qPrintable(text));
      QVERIFY2(item->property("contentWidth").toReal() <= item->width() + 0.5, qPrintable(text));
      QVERIFY2(item->property("contentHeight").toReal() <= item->height() + 0.5 ||
                   item->property("maximumLineCount").toInt() > 1,
               qPrintable(text));
    });
    QCOMPARE(checked.size(), 5);
  }

  // On the score page each bullet's text, its wrapped lines too, starts beyond its bullet
  // (after it, or before it where the language reads from the right), not under it; on a
  // phone 320 wide, where bullets wrap in both languages.
  void scoreBulletsHangTheirWrappedLines_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"ar", "de"}) QTest::newRow(language) << language;
  }
  void scoreBulletsHangTheirWrappedLines() {
    QFETCH(QString, language);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead("import QtQuick\nimport Kestrix.Dashboard\n"
                                "AntiSpyScorePage { width: 320; height: 1500; routeArguments: ({ score: 61.5, texts: l10n.texts }) }"),
             qPrintable(scene.errors()));
    const bool rightToLeft = language == QLatin1String("ar");
    int bullets = 0;
    int wrapped = 0;
    forEachItem(scene.root(), [&](QQuickItem* bullet) {
      if (!bullet->inherits("QQuickText") || bullet->property("text").toString() != QStringLiteral("•")) return;
      ++bullets;
      for (QQuickItem* body : bullet->parentItem()->childItems()) {
        if (body == bullet || !body->inherits("QQuickText")) continue;
        const QRectF mark = bullet->mapRectToScene(QRectF(0, 0, bullet->width(), bullet->height()));
        const QRectF text = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
        QVERIFY2(rightToLeft ? text.right() <= mark.left() : text.left() >= mark.right(),
                 qPrintable(body->property("text").toString()));
        QCOMPARE(text.top(), mark.top());
        if (body->property("lineCount").toInt() > 1) ++wrapped;
      }
    });
    QCOMPARE(bullets, 8);
    QVERIFY(wrapped > 0);
  }

  // While the root page is shown, its navigator is the one push actions open pages on.
  void pushActionsOpenTheirPagesOnTheDashboard() {
    show();
    auto* navigator = scene_->find<Navigator>(QStringLiteral("dashboardNavigator"));
    QCOMPARE(NavigatorRegistry::global().find(NotificationsHandler::dashboardNavigatorName), navigator);
    QQmlComponent systemCheckPage(&scene_->engine());
    systemCheckPage.setData("import QtQuick\nItem { objectName: \"systemCheckPage\" }", QUrl());
    navigator->routeTable().add(PushActionTable::systemCheckRoute, [&systemCheckPage](const RouteSettings& settings) {
      return getRoute(&systemCheckPage, settings.name);
    });
    NotificationsHandler handler(PushActionTable(), NavigatorRegistry::global());
    bool closed = false;
    handleAction(handler, QStringLiteral("open_jailbreak_page"), closed);
    QCOMPARE(navigator->currentRouteName(), PushActionTable::systemCheckRoute);
    navigator->pop();
    QTRY_VERIFY(closed);

    scene_.reset();
    QCOMPARE(NavigatorRegistry::global().find(NotificationsHandler::dashboardNavigatorName), nullptr);
  }

  // The scan animation takes its title from the feature and its time from the dashboard.
  void featureScanAnimationIsTimedByTheDashboard() {
    show();
    auto* navigator = scene_->find<Navigator>(QStringLiteral("dashboardNavigator"));
    std::optional<bool> result;
    bool done = false;
    awaitScan(showFeatureScanAnimation(*navigator, *fixture_->dashboard, *localization_.texts(), {QStringLiteral("a")},
                                       FeatureType::deviceCheck, QStringLiteral("SystemCheckScanAnimation")),
              result, done);
    QCOMPARE(navigator->currentRouteName(), QStringLiteral("SystemCheckScanAnimation"));
    auto* controller = scene_->find<kestrix::shared_ui::FeatureScanController>(QStringLiteral("featureScanController"));
    QVERIFY(controller);
    const int total = controller->totalTime();
    QVERIFY2(total >= 3000 && total < 3600, qPrintable(QString::number(total)));
    QCOMPARE(scene_->find(QStringLiteral("featureScanAppBar"))->property("text").toString(),
             localization_.texts()->featureNameDeviceCheck());
    clock_.advance(std::chrono::milliseconds(total));
    QTRY_VERIFY(done);
    QCOMPARE(result, std::optional<bool>(true));
  }

 private:
  void show(double score = 40.0, const char* scene = kScene) {
    fixture_ = std::make_unique<DashboardFixture>(clock_, score);
    model_ = std::make_unique<DashboardModel>(*fixture_->dashboard);
    cubit_ = std::make_unique<DashboardRootCubit>();
    scene_ = std::make_unique<KitScene>();
    kestrix::shared_ui::setUiClock(scene_->engine(), &clock_);
    scene_->setContextProperty(QStringLiteral("galleryRootCubit"), cubit_.get());
    scene_->setContextProperty(QStringLiteral("galleryDashboard"), model_.get());
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene_->create(scene), qPrintable(scene_->errors()));
    scene_->window().resize(int(scene_->root()->width()), int(scene_->root()->height()));
    scene_->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene_->window()));
  }

  void tap(const char* objectName) {
    QQuickItem* item = scene_->find(QString::fromLatin1(objectName));
    QVERIFY2(item && item->isVisible(), objectName);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene_->window(), Qt::LeftButton, {}, centre.toPoint());
  }

  QStringList events() const {
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    return names;
  }

  FakeClock clock_;
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<DashboardFixture> fixture_;
  std::unique_ptr<DashboardModel> model_;
  std::unique_ptr<DashboardRootCubit> cubit_;
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestDashboardScreens)

}  // namespace tst_dashboard_screens

#include "tst_dashboard_screens.moc"
