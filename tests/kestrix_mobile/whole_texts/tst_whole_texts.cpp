#include <QFontMetricsF>
#include <QGlyphRun>
#include <QJSValue>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "kestrix_mobile/activation_flow/register_activation_flow_types.h"
#include "kestrix_mobile/ad_blocker/register_ad_blocker_types.h"
#include "kestrix_mobile/dashboard/register_dashboard_types.h"
#include "kestrix_mobile/in_app_onboarding/register_in_app_onboarding_types.h"
#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "kestrix_mobile/manuals/register_manuals_types.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/screen_unlock/register_screen_unlock_types.h"
#include "kestrix_mobile/screen_unlock/screen_unlock_tutorial_cubit.h"
#include "kestrix_mobile/spy_cam_detector/register_spy_cam_detector_types.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "kestrix_mobile/theft_alarm/register_theft_alarm_types.h"
#include "platform/navigation/screen_metrics.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "runner/test_registry.h"
#include "shared_ui/language_scene.h"
#include "shared_ui/texts_shown_whole.h"

namespace tst_whole_texts {

using namespace kestrix::mobile;
using kestrix::platform::ScreenMetrics;

namespace {

// The dashboard's tiles as its list lays them out on a phone 390 wide, then the tiles again
// in their other states at the same widths.
constexpr char kDashboard[] = R"(
import QtQuick
import Kestrix.Dashboard
import Kestrix.AdBlocker
import Kestrix.Manuals
import Kestrix.Sarv
import Kestrix.ScreenUnlock
import Kestrix.SpyCamDetector
import Kestrix.SpywareScan
import Kestrix.SystemCheck
import Kestrix.TheftAlarm
Column {
    width: 358
    spacing: 16
    DashboardAreasList {
        id: list
        width: parent.width
        texts: l10n.texts
        tiles: ({ antiSpySetup: setup, spywareScan: scan, theftAlarm: alarm, systemCheck: systemCheck,
                  spyCamDetector: spyCam, unlockCatcher: unlock, adBlocker: adBlocker, sarv: sarv })
        Component { id: setup; AntiSpySetupArea { texts: l10n.texts } }
        Component { id: scan; SpywareScanArea { texts: l10n.texts } }
        Component { id: alarm; TheftAlarmArea { texts: l10n.texts; armed: true; pinSet: true } }
        Component { id: systemCheck; SystemCheckArea { texts: l10n.texts } }
        Component { id: spyCam; SpyCamDetectorArea { texts: l10n.texts } }
        Component { id: unlock; UnlockCatcherArea { texts: l10n.texts; armed: true; photosCount: 1; unreviewedCount: 1 } }
        Component { id: adBlocker; AdBlockerArea { texts: l10n.texts } }
        Component { id: sarv; SarvAreaWidget { texts: l10n.texts; foundCount: 3 } }
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: [{ status: "found", riskyCount: 1 }, { status: "found", riskyCount: 2 }, { status: "clean" }]
            SpywareScanArea { width: list.halfWidth; texts: l10n.texts; status: modelData.status; riskyCount: modelData.riskyCount || 0 }
        }
        Repeater {
            model: [SystemCheckTile.AtRisk, SystemCheckTile.CheckFailed, SystemCheckTile.ProtectedDevice]
            SystemCheckArea { width: list.halfWidth; texts: l10n.texts; look: modelData }
        }
        Repeater {
            model: [{ foundCount: 1 }, { foundCount: 0 }, { scanDue: true }]
            SarvAreaWidget { width: list.halfWidth; texts: l10n.texts; foundCount: modelData.foundCount || 0; scanDue: !!modelData.scanDue }
        }
        Repeater {
            model: ["enabled", "extensionOff", "error", "rulesFailed"]
            AdBlockerArea { width: list.width; texts: l10n.texts; status: modelData }
        }
        UnlockCatcherArea { width: list.width; texts: l10n.texts }
        UnlockCatcherArea { width: list.width; texts: l10n.texts; noFrontCamera: true }
        UnlockCatcherArea { width: list.width; texts: l10n.texts; photosCount: 3 }
        UnlockCatcherArea { width: list.width; texts: l10n.texts; armed: true }
        TheftAlarmArea { width: list.width; texts: l10n.texts; soundTitle: "Toy Siren" }
    }
}
)";

// The walkthrough's threats page and its seven feature pages, side by side on phones 390 wide.
constexpr char kWalkthrough[] = R"(
import QtQuick
import Kestrix.ActivationFlow
Row {
    SecondPage { width: 390; height: 844; routeArguments: ({ texts: l10n.texts }) }
    Repeater {
        model: 7
        ThirdPage { width: 390; height: 844; routeArguments: ({ texts: l10n.texts, index: index }) }
    }
}
)";

// The scan flow's results with long status pills beside the titles (the test opens every row).
constexpr char kScanResults[] = R"(
import QtQuick
import Kestrix.InAppOnboarding
InAppScanFlowPage7 {
    readonly property var t: l10n.texts
    width: 390; height: 1400
    routeArguments: ({ texts: t, rows: [
        { title: t.onboarding2ScanOsUpdateName, description: t.onboarding2ScanOsOutdatedDescription("17.5.1", "18.1"),
          statusText: t.onboarding2ScanStatusNotInstalled, status: "red", analyticsName: "OS update" },
        { title: t.onboarding2ScanJailbreakName, description: t.onboarding2ScanJailbrokenDescription,
          statusText: t.onboarding2ScanStatusDeviceJailbroken, status: "red", analyticsName: "Jailbreak" },
        { title: t.onboarding2ScanSpywareName, description: t.onboarding2ScanSpywareCleanDescription,
          statusText: t.onboarding2ScanStatusDeepScanRecommended, status: "blue", analyticsName: "Spyware" },
        { title: t.onboarding2ScanSpywareName, description: t.onboarding2ScanSpywareCleanDescription,
          statusText: t.onboarding2ScanStatusDangerousAppsFound(3), status: "red", analyticsName: "Spyware" },
        { title: t.onboarding2ScanLocationName, description: t.onboarding2ScanLocationIssueDescription,
          statusText: t.onboarding2ScanStatusPossibleExposure, status: "red", analyticsName: "Location" },
        { title: t.onboarding2ScanDataLeaksName, description: t.onboarding2ScanDataLeaksFoundDescription,
          statusText: t.onboarding2ScanStatusDataLeaksFound, status: "red", analyticsName: "Data leaks" }] })
}
)";

// Pages whose app bar title may take two lines, with the line under the bar: the hidden-app
// scan's last-scan line and the anti-spy setup's subtitle.
constexpr char kTitledPages[] = R"(
import QtQuick
import Kestrix.Manuals
import Kestrix.SpywareScan
Row {
    SpywareScanPage { width: 390; height: 844; texts: l10n.texts }
    AntiSpySetupPage { width: 390; height: 844; routeArguments: ({ texts: l10n.texts }) }
}
)";

// The password field (as the sign-in and new-password pages show it) and the unlock catcher's
// introduction at its tutorial's width.
constexpr char kFieldAndIntro[] = R"(
import QtQuick
import Kestrix.LoginFlow
import Kestrix.SharedUi
Column {
    width: 390
    PasswordFormWidget { texts: l10n.texts; showRules: true }
    TutorialDescriptionWidget {
        objectName: "unlockIntro"
        width: 342
        parts: [{ text: l10n.texts.screenUnlockTutorialInitialBody1, fontWeight: 400 },
                { text: l10n.texts.screenUnlockTutorialInitialBody2, fontWeight: 700 },
                { text: l10n.texts.screenUnlockTutorialInitialBody3, fontWeight: 400 }]
    }
}
)";

// The breach monitor's pages whose app bar holds buttons beside a title (the breach list's
// count) or beside the page's own heading (My emails).
constexpr char kBarPages[] = R"(
import QtQuick
import Kestrix.Sarv
Row {
    EmailsListPage {
        width: 390; height: 844; mode: "verifyEmail"; texts: l10n.texts
        rows: [{ email: "jane.doe@example.com", hasBreaches: true, foundCount: 3, verified: false }]
    }
    BreachesPage {
        width: 390; height: 844; texts: l10n.texts
        verifiedBreachesCount: function() { return 4 }
        loadBreaches: function() { return new Promise(function() {}) }
    }
}
)";

// The hidden-camera detector's device sheets, whose info texts break their lines where the
// translation says.
constexpr char kDeviceSheets[] = R"(
import QtQuick
import Kestrix.SpyCamDetector
Row {
    DeviceSheet { width: 390; height: 760; texts: l10n.texts; suspicious: true; name: "1" }
    DeviceSheet { width: 390; height: 760; texts: l10n.texts; name: "2" }
}
)";

// Tiles of detected apps whose names, as the phone gives them, are longer than their line: a
// name of many words, and one word, as the results and the onboarding show them.
constexpr char kAppTiles[] = R"(
import QtQuick
import Kestrix.SpywareScan
Column {
    width: 358
    spacing: 8
    Repeater {
        model: [{ name: "Family Locator & Message Backup: Pro Edition for Parents", clickable: true },
                { name: "FamilyTrackerCompanionPlus", clickable: false }]
        AppInfoWidget {
            width: 358
            texts: l10n.texts
            clickable: modelData.clickable
            app: ({ name: modelData.name, bundleId: "app" + index, type: "dangerous" })
        }
    }
}
)";

// The cards each surface is made of (by object name) and the height each keeps, where it has a
// given one (0: as high as its content).
const QList<std::pair<QRegularExpression, int>>& cards() {
  static const QList<std::pair<QRegularExpression, int>> cards{
      {QRegularExpression(QStringLiteral("^(antiSpySetupArea|spywareScanArea|systemCheckArea|spyCamDetectorArea|"
                                         "sarvAreaWidget|sharedLoginCheckerArea)$")),
       240},
      {QRegularExpression(QStringLiteral("^adBlockerArea$")), 96},
      {QRegularExpression(QStringLiteral("^(theftAlarmArea|unlockCatcherArea)$")), 0},
      {QRegularExpression(QStringLiteral("^(SecondPage|ThirdPage|threatTile\\d|activationShareTile|"
                                         "activationFeatureCard)$")),
       0},
      {QRegularExpression(QStringLiteral("^(InAppScanFlowPage7|scanResult\\d)$")), 0},
      {QRegularExpression(QStringLiteral("^unlockIntro$")), 0},
      {QRegularExpression(QStringLiteral("^appInfo_app\\d$")), 0},
  };
  return cards;
}

// Visits `item` and everything inside it that is shown.
void forEachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
  if (!item->isVisible()) return;
  visit(item);
  for (QQuickItem* child : item->childItems()) forEachShown(child, visit);
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// The buttons inside a text field (an eye, a clear button) that reach into the room its text
// is drawn in, between its paddings.
QStringList buttonsOverText(QQuickItem* field) {
  const QRectF textRoom = sceneRect(field).adjusted(field->property("leftPadding").toReal(), 0,
                                                    -field->property("rightPadding").toReal(), 0);
  QStringList faults;
  forEachShown(field, [&](QQuickItem* item) {
    if (item->inherits("QQuickAbstractButton") && sceneRect(item).intersects(textRoom)) {
      faults << QStringLiteral("%1 over the text of %2").arg(item->objectName(), field->objectName());
    }
  });
  return faults;
}

// The lines that hold one word and nothing else (a paragraph of that one word aside), as the
// text lays it out at its width: the lines of one bold word in a rich text, and the last line
// before a line break the text itself holds (the translation's own breaks: "Sicherheits- /
// oder\n / Überwachungskamera"), or before the end of a list entry (a step).
QStringList lonelyWords(const QQuickItem* text, bool listEntry) {
  const int format = text->property("textFormat").toInt();
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(text->property("font").value<QFont>());
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document.setDefaultTextOption(option);
  if (format == Qt::PlainText) {
    document.setPlainText(text->property("text").toString());
  } else {
    document.setHtml(text->property("text").toString());
  }
  document.setTextWidth(text->width());
  document.size();  // lays the document out
  static const QRegularExpression blank(QStringLiteral("\\s"));
  QStringList words;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() < 2) continue;
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString shown = block.text().mid(line.textStart(), line.textLength());
      const QString word = shown.trimmed();
      if (word.isEmpty() || word.contains(blank)) continue;
      if (i == layout->lineCount() - 1 && (block.next().isValid() || listEntry)) {
        words << word + QStringLiteral(": a word alone before a line break");
        continue;
      }
      if (format != Qt::RichText) continue;
      const int start = block.position() + line.textStart() + int(shown.indexOf(word));
      bool bold = true;
      for (int at = start; at < start + word.size() && bold; ++at) {
        QTextCursor cursor(&document);
        cursor.setPosition(at + 1);
        bold = cursor.charFormat().fontWeight() >= QFont::DemiBold;
      }
      if (bold) words << word + QStringLiteral(": a bold word alone on its line");
    }
  }
  return words;
}

// The lines of a plain text whose letters reach more than half into the descent of the line
// above, where its letters' tails go (the marks over capitals: "DÉTECTÉ" under "AUCUN
// INTRUS"), as the text draws them.
QStringList linesReachingTheLineAbove(const QQuickItem* text) {
  if (text->property("lineCount").toInt() < 2) return {};
  QFont font = text->property("font").value<QFont>();
  font.setPixelSize(text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt());
  QString shown = text->property("text").toString();
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(shown, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
  layout.setTextOption(option);
  const qreal width =
      text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
  const bool fixedHeight = text->property("lineHeightMode").toInt() == 1;  // Text.FixedHeight
  const qreal lineHeight = text->property("lineHeight").toReal();
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += fixedHeight ? lineHeight : line.height() * lineHeight;
  }
  layout.endLayout();
  QStringList faults;
  for (int i = 1; i < layout.lineCount(); ++i) {
    const QTextLine above = layout.lineAt(i - 1);
    const QTextLine line = layout.lineAt(i);
    const qreal aboveBottom = above.y() + above.ascent() + above.descent();
    qreal inkTop = aboveBottom;
    for (const QGlyphRun& run : line.glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g) {
        inkTop = std::min(inkTop, run.rawFont().boundingRect(glyphs[g]).translated(positions[g]).top());
      }
    }
    if (aboveBottom - inkTop > above.descent() / 2) {
      faults << shown.mid(line.textStart(), line.textLength()).trimmed() +
                    QStringLiteral(": reaches %1 into the line above").arg(aboveBottom - inkTop);
    }
  }
  return faults;
}

// The rectangle a text's letters take within its box, in the scene.
QRectF drawnRect(const QQuickItem* text) {
  const QRectF box = sceneRect(text);
  const qreal left = text->property("leftPadding").toReal();
  const qreal right = text->property("rightPadding").toReal();
  const qreal top = text->property("topPadding").toReal();
  const qreal bottom = text->property("bottomPadding").toReal();
  const qreal width = text->property("contentWidth").toReal();
  const qreal height = text->property("contentHeight").toReal();
  const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
  const int vertical = text->property("verticalAlignment").toInt();
  const qreal x = horizontal == Qt::AlignRight     ? box.right() - right - width
                  : horizontal == Qt::AlignHCenter ? box.left() + left + (box.width() - left - right - width) / 2
                                                   : box.left() + left;
  const qreal y = vertical == Qt::AlignBottom    ? box.bottom() - bottom - height
                  : vertical == Qt::AlignVCenter ? box.top() + top + (box.height() - top - bottom - height) / 2
                                                 : box.top() + top;
  return {x, y, width, height};
}

// How far below an app bar's title, as drawn, the page's next line begins.
qreal gapBelowTitle(const QQuickItem* title, const QQuickItem* next) {
  const qreal drawnBottom = sceneRect(title).center().y() + title->property("contentHeight").toReal() / 2;
  return sceneRect(next).top() - drawnBottom;
}

// The feature tutorials, each filling the sheet that shows it.
constexpr const char* kTutorials[] = {
    "RootTutorialPageSS { texts: l10n.texts }",
    "RootTutorialPageDB { texts: l10n.texts }",
    "DeviceCheckTutorial { texts: l10n.texts }",
    "AntiSpySetupRootTutorialPage { texts: l10n.texts }",
    "SpyCamTutorialSheet { texts: l10n.texts }",
    "TheftAlarmTutorialSheet { texts: l10n.texts; alwaysOnDisplay: true }",
    "ScreenUnlockTutorialSheet { texts: l10n.texts; tutorial: unlockTutorial }",
};

// The texts of a tutorial step's column (`column`, its Flickable) that show, as far as the
// column lets them, behind a button of the bar laid over the column's lower edge (`bar`),
// each as "<text>: behind a button of its bar", as the column stands now.
QStringList textsBehindTheBar(QQuickItem* column, QQuickItem* bar) {
  if (!bar) return {QStringLiteral("no bar beside the column")};
  QList<QRectF> buttons;
  forEachShown(bar, [&](QQuickItem* item) {
    if (item->inherits("QQuickMouseArea")) buttons << sceneRect(item);
  });
  const QRectF shown = sceneRect(column);
  QStringList faults;
  forEachShown(column, [&](QQuickItem* item) {
    const QString text = item->property("text").toString();
    if (!item->inherits("QQuickText") || text.isEmpty()) return;
    const QRectF drawn = drawnRect(item).intersected(shown);
    for (const QRectF& button : buttons) {
      if (drawn.intersects(button)) faults << text.left(60) + QStringLiteral(": behind a button of its bar");
    }
  });
  return faults;
}

// The pictures inside `item` drawn smaller than their box, each as "<source>: <size drawn> in
// <box>": the room left around a picture pushes what follows it down.
QStringList picturesSmallerThanTheirBox(QQuickItem* item) {
  QStringList faults;
  forEachShown(item, [&](QQuickItem* picture) {
    if (!picture->inherits("QQuickImage")) return;
    const QSizeF drawn(picture->property("paintedWidth").toReal(), picture->property("paintedHeight").toReal());
    if (qAbs(drawn.width() - picture->width()) > 0.5 || qAbs(drawn.height() - picture->height()) > 0.5) {
      faults << QStringLiteral("%1: %2x%3 in %4x%5")
                    .arg(picture->property("source").toString())
                    .arg(drawn.width()).arg(drawn.height()).arg(picture->width()).arg(picture->height());
    }
  });
  return faults;
}

}  // namespace

class TestWholeTexts : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    registerDashboardTypes();
    registerManualsTypes();
    registerSpywareScanTypes();
    registerTheftAlarmTypes();
    registerSystemCheckTypes();
    registerSpyCamDetectorTypes();
    registerScreenUnlockTypes();
    registerAdBlockerTypes();
    registerSarvTypes();
    registerActivationFlowTypes();
    registerInAppOnboardingTypes();
    registerLoginFlowTypes();
  }

  void cleanup() { ScreenMetrics::instance().setSafeAreaInsets({}); }

  // Numbers the App puts into its texts are written in the language's digits, like its
  // counts: the tutorials' step labels and the new password's length rule (Arabic wrote
  // "الخطوة 1" and "8 أحرف" beside Arabic-Indic counts).
  void numbersInTheLanguagesDigits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<int>("page");  // of a tutorial
    QTest::addColumn<QString>("shown");
    const QString spyCam = QStringLiteral("import QtQuick\nimport Kestrix.SpyCamDetector\n"
                                          "SpyCamTutorialSheet { width: 390; height: 760; texts: l10n.texts }");
    const QString alarm = QStringLiteral("import QtQuick\nimport Kestrix.TheftAlarm\n"
                                         "TheftAlarmTutorialSheet { width: 390; height: 760; texts: l10n.texts }");
    const QString rules = QStringLiteral("import QtQuick\nimport Kestrix.LoginFlow\n"
                                         "Item { width: 390; height: 400; PasswordFormWidget { texts: l10n.texts; showRules: true } }");
    QTest::newRow("ar, spy cam tutorial, step 1") << "ar" << spyCam << 1 << QString::fromUtf8("الخطوة ١");
    QTest::newRow("ar, alarm tutorial, step 4") << "ar" << alarm << 4 << QString::fromUtf8("الخطوة ٤");
    QTest::newRow("ar, password rule") << "ar" << rules << 0 << QString::fromUtf8("عن ٨ أحرف");
    QTest::newRow("en, alarm tutorial, step 4") << "en" << alarm << 4 << "Step 4";
    QTest::newRow("en, password rule") << "en" << rules << 0 << "at least 8 characters";
  }
  void numbersInTheLanguagesDigits() {
    QFETCH(QString, language);
    QFETCH(QString, qml);
    QFETCH(int, page);
    QFETCH(QString, shown);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead(qml), qPrintable(scene.errors()));
    for (int i = 0; i < page; ++i) {
      QMetaObject::invokeMethod(scene.root()->property("tutorial").value<QObject*>(), "nextPage");
    }
    const auto shows = [&scene, &shown] {
      bool found = false;
      forEachShown(scene.root(), [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->property("text").toString().contains(shown)) found = true;
      });
      return found;
    };
    QTRY_VERIFY(shows());
  }

  // In the five languages checked, each step of every tutorial, in its sheet on a phone 844
  // high with insets of 59 and 34, shows its texts clear of the buttons of the bar laid over
  // its lower edge: at rest where the step holds its content and the bar together, and
  // scrolled to its end where it is too short for both. Its pictures fill their boxes: the
  // hidden-app scan's first picture stood in a box twice its height, which put the end of its
  // description behind "Learn more" in German, Polish, French and Arabic.
  void tutorialTextsStayClearOfTheirButtons_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sheet");
    for (const char* language : {"en", "ar", "de", "fr", "pl"}) {
      for (const char* sheet : kTutorials) {
        const QString qml = QString::fromLatin1(sheet);
        QTest::addRow("%s, %s", language, qPrintable(qml.section(QLatin1Char(' '), 0, 0)))
            << QString::fromLatin1(language) << qml;
      }
    }
  }
  void tutorialTextsStayClearOfTheirButtons() {
    QFETCH(QString, language);
    QFETCH(QString, sheet);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, 34));
    kestrix::platform::InMemorySnapshotStore snapshots;
    ScreenUnlockTutorialCubit unlockTutorial(ScreenUnlockTutorialCubit::kStepsWithCamera, &snapshots);
    LanguageScene scene(language);
    scene.setContextProperty(QStringLiteral("unlockTutorial"), &unlockTutorial);
    QString qml = sheet;
    qml.insert(qml.indexOf(QLatin1Char('{')) + 1, QStringLiteral(" objectName: \"sheet\"; anchors.fill: parent;"));
    QVERIFY2(scene.createAsRead(QStringLiteral("import QtQuick\nimport Kestrix.Manuals\nimport Kestrix.Sarv\n"
                                               "import Kestrix.ScreenUnlock\nimport Kestrix.SpyCamDetector\n"
                                               "import Kestrix.SpywareScan\nimport Kestrix.SystemCheck\n"
                                               "import Kestrix.TheftAlarm\nItem { width: 390; height: 760\n%1\n}")
                                    .arg(qml)),
             qPrintable(scene.errors()));
    QObject* tutorial = scene.find(QStringLiteral("sheet"))->property("tutorial").value<QObject*>();
    QVERIFY(tutorial);
    QStringList faults;
    for (int step = 0;; ++step) {
      scene.window().grabWindow();  // lays the step out
      int columns = 0;
      forEachShown(scene.root(), [&](QQuickItem* column) {
        if (column->objectName() != QLatin1String("tutorialScroll")) return;
        ++columns;
        QQuickItem* bar = column->parentItem()->findChild<QQuickItem*>(QStringLiteral("tutorialBottomBar"));
        const auto note = [&](const QStringList& found, const char* where) {
          for (const QString& fault : found) faults << QStringLiteral("step %1, %2: %3").arg(step).arg(where, fault);
        };
        note(picturesSmallerThanTheirBox(column), "its picture");
        const qreal end = column->property("contentHeight").toReal() + column->property("bottomMargin").toReal() -
                          column->height();
        if (end <= 0) note(textsBehindTheBar(column, bar), "at rest");
        column->setProperty("contentY", std::max<qreal>(0, end));
        note(textsBehindTheBar(column, bar), "at its end");
      });
      QCOMPARE(columns, 1);
      bool last = false;
      QVERIFY(QMetaObject::invokeMethod(tutorial, "isLastStep", Q_RETURN_ARG(bool, last)));
      if (last) break;
      QVERIFY(step < 10);
      QVERIFY(QMetaObject::invokeMethod(tutorial, "nextPage"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }

  // In every language each card of the dashboard, the walkthrough, the scan flow's results, the
  // unlock catcher's introduction and the tiles of apps with long names shows its texts whole,
  // within the card and the height it is given. Besides, what that check cannot see: a tile's
  // status line that fits its line is drawn at its style's size (an Arabic status given a Latin
  // line's room shrank to 10 px), the breach tile's counter stays 12 above its button when the
  // name takes two lines, a field's button (the password's eye) stays clear of its text on
  // whichever side it stands, no line of a rich text holds one bold word alone, no line before a
  // break of the text's own (or the end of a step) holds one word alone, no line's letters reach
  // into the line above, a text beside an app bar's buttons keeps 8 clear of them (as the
  // buttons keep of each other), and an app bar title on two lines leaves the page's next line
  // as far below it as one line does.
  void cardsShowTheirTextsWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<int>("checks");  // the least number of cards, fields and titles checked
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) {
      const QString code = QString::fromLatin1(language);
      QTest::addRow("%s, dashboard", language) << code << QString::fromUtf8(kDashboard) << 6;
      QTest::addRow("%s, walkthrough", language) << code << QString::fromUtf8(kWalkthrough) << 6;
      QTest::addRow("%s, scan results", language) << code << QString::fromUtf8(kScanResults) << 6;
      QTest::addRow("%s, titled pages", language) << code << QString::fromUtf8(kTitledPages) << 2;
      QTest::addRow("%s, field and intro", language) << code << QString::fromUtf8(kFieldAndIntro) << 2;
      QTest::addRow("%s, bar pages", language) << code << QString::fromUtf8(kBarPages) << 2;
      QTest::addRow("%s, device sheets", language) << code << QString::fromUtf8(kDeviceSheets) << 2;
      QTest::addRow("%s, app tiles", language) << code << QString::fromUtf8(kAppTiles) << 2;
    }
  }
  void cardsShowTheirTextsWhole() {
    QFETCH(QString, language);
    QFETCH(QString, qml);
    QFETCH(int, checks);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead(qml), qPrintable(scene.errors()));
    static const QRegularExpression resultCard(QStringLiteral("^scanResult\\d$"));
    forEachShown(scene.root(), [&](QQuickItem* item) {
      if (resultCard.match(item->objectName()).hasMatch()) item->setProperty("open", true);
    });
    // A frame lays out what changed since the scene was made.
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));

    QStringList faults;
    QSet<QString> seen;
    int checked = 0;
    forEachShown(scene.root(), [&](QQuickItem* item) {
      const QString name = item->objectName();
      for (const auto& [names, height] : cards()) {
        if (!names.match(name).hasMatch()) continue;
        ++checked;
        // Each text once, named by the outermost card it is in.
        for (const QString& fault : textsNotShownWhole(item)) {
          if (!seen.contains(fault)) faults << name + QStringLiteral(": ") + fault;
          seen << fault;
        }
        if (height > 0 && qAbs(item->height() - height) > 0.5) {
          faults << QStringLiteral("%1: %2 high, not %3").arg(name).arg(item->height()).arg(height);
        }
      }
      static const QRegularExpression statusLine(
          QStringLiteral("^(theftAlarmStatus|unlockCatcherStatus|adBlockerAreaStatus|sarvAreaStatus)$"));
      if (statusLine.match(name).hasMatch()) {
        const QFont font = item->property("font").value<QFont>();
        const QString text = item->property("text").toString();
        const int drawn = item->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
        if (QFontMetricsF(font).horizontalAdvance(text) <= item->width() && drawn != font.pixelSize()) {
          faults << QStringLiteral("%1: %2 px, not %3").arg(text).arg(drawn).arg(font.pixelSize());
        }
      }
      if (name == QLatin1String("sarvAreaWidget")) {
        const qreal gap = sceneRect(item->findChild<QQuickItem*>(QStringLiteral("sarvAreaButton"))).top() -
                          sceneRect(item->findChild<QQuickItem*>(QStringLiteral("sarvAreaCounterCircle"))).bottom();
        if (qAbs(gap - 12) > 0.5) faults << QStringLiteral("the breach counter %1 above its button, not 12").arg(gap);
      }
      if (item->inherits("QQuickTextInput")) {
        ++checked;
        faults << buttonsOverText(item);
      }
      if (item->inherits("QQuickText") && item->property("textFormat").toInt() == Qt::RichText) {
        faults << lonelyWords(item, false);
      }
      if (item->inherits("QQuickText") && item->property("textFormat").toInt() == Qt::PlainText) {
        faults << linesReachingTheLineAbove(item);
        if (item->property("text").toString().contains(QLatin1Char('\n'))) {
          ++checked;
          faults << lonelyWords(item, false);
        }
      }
      if (name == QLatin1String("markdownListItem")) {
        forEachShown(item, [&](QQuickItem* text) {
          if (text->objectName() == QLatin1String("markdownText")) faults << lonelyWords(text, true);
        });
      }
    });
    // The app bars' buttons (their actions, and the back arrow as drawn), then every text beside them.
    QList<QQuickItem*> barButtons;
    forEachShown(scene.root(), [&](QQuickItem* item) {
      if (item->objectName() == QLatin1String("appBarActions")) {
        ++checked;
        for (QQuickItem* action : item->childItems()) {
          if (action->isVisible()) barButtons << action;
        }
      }
      if (item->objectName() == QLatin1String("appBarBackButton")) barButtons << item->childItems();
    });
    const auto inButton = [&barButtons](QQuickItem* item) {
      for (QQuickItem* button : barButtons) {
        if (button == item || button->isAncestorOf(item)) return true;
      }
      return false;
    };
    forEachShown(scene.root(), [&](QQuickItem* item) {
      if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty() || inButton(item)) return;
      const QRectF drawn = drawnRect(item);
      for (QQuickItem* button : barButtons) {
        const QRectF clear = sceneRect(button).adjusted(-7.5, 0, 7.5, 0);
        if (clear.intersects(drawn)) {
          faults << item->property("text").toString() + QStringLiteral(": within 8 of an app bar's button");
        }
      }
    });
    // The gap under each app bar's title, then again with the title's first word alone.
    static const QRegularExpression underTitle(QStringLiteral("^(lastScanText|antiSpySetupSubtitle)$"));
    QList<QQuickItem*> nextLines;
    forEachShown(scene.root(), [&](QQuickItem* item) {
      if (underTitle.match(item->objectName()).hasMatch()) {
        ++checked;
        nextLines << item;
      }
    });
    for (QQuickItem* next : nextLines) {
      QQuickItem* page = next;
      while (page->parentItem() != scene.root()) page = page->parentItem();
      QQuickItem* title = nullptr;
      forEachShown(page, [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("appBarTitle")) title = item;
      });
      QVERIFY(title);
      const QString text = title->property("text").toString();
      const qreal gap = gapBelowTitle(title, next);
      title->parentItem()->parentItem()->setProperty("text", text.split(QLatin1Char(' ')).first());
      const qreal oneLineGap = gapBelowTitle(title, next);
      if (qAbs(gap - oneLineGap) > 1) {
        faults << QStringLiteral("%1: %2 below the title, not %3 as under one line").arg(text).arg(gap).arg(oneLineGap);
      }
    }
    QVERIFY(checked >= checks);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
  }
};

KESTRIX_GUI_TEST(TestWholeTexts)

}  // namespace tst_whole_texts

#include "tst_whole_texts.moc"
