/*
 * Checks that texts whose colour the screens choose themselves are readable on the surfaces behind
 * them. Each data row gives three things: a QML snippet, which the test wraps in a fixed-size Item
 * and loads into a KitScene with an English l10n context property; the objectName of a text, or of
 * an item holding texts; and the background colours to test against. The test gathers the visible
 * texts under that item and works out every colour each text is drawn in. Each colour, against
 * each background, must meet the ratio that requiredRatio gives for the text's pixel size and
 * weight.
 */
#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include "kestrix_mobile/login_flow/views/register_login_flow_types.h"
#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "kestrix_mobile/spyware_scan/register_spyware_scan_types.h"
#include "kestrix_mobile/system_check/register_system_check_types.h"
#include "l10n/localization_scope.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/contrast.h"

namespace tst_text_contrast {

using namespace kestrix::mobile;
using kestrix::shared_ui::contrast::contrastRatio;
using kestrix::shared_ui::contrast::requiredRatio;

namespace {

// The surfaces the screens draw these texts on, written out here rather than taken from
// the code.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kPaleCard(0xF2, 0xF2, 0xFB);
const QColor kCounterDisc(0xE6, 0xE6, 0xF8);
const QColor kGradientStart(0x48, 0x44, 0xD4);
const QColor kGradientEnd(0x72, 0x49, 0xCE);
const QColor kPurple(0x48, 0x3F, 0xDD);

// Searches depth-first; a hidden item cuts off its whole subtree, and a text item is kept while
// its children are still searched.
void collectTexts(QQuickItem* item, QList<QQuickItem*>& texts) {
  if (!item->isVisible()) return;
  if (item->inherits("QQuickText")) texts << item;
  for (QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

// The colours a text is drawn in: its own, and for rich text with links its link colour
// and the colours its markup sets.
QList<QColor> drawnColours(const QQuickItem* text) {
  // The text's own colour always comes first; the link colour is added only when the content holds
  // an anchor tag.
  QList<QColor> colours{text->property("color").value<QColor>()};
  const QString content = text->property("text").toString();
  if (content.contains(QStringLiteral("<a "))) colours << text->property("linkColor").value<QColor>();
  // Static, so the pattern is compiled once; each match adds the quoted value parsed as a QColor,
  // so markup such as <font color="#336699"> adds that colour.
  static const QRegularExpression fontColour(QStringLiteral("<font color=\"([^\"]+)\""));
  for (auto match = fontColour.globalMatch(content); match.hasNext();) colours << QColor(match.next().captured(1));
  return colours;
}

}  // namespace

// Texts whose colour the screens pick themselves (status lines, links, error lines),
// as drawn, against the surface under them: WCAG AA (4.5:1, 3:1 for large text).
class TestTextContrast : public QObject {
  Q_OBJECT

 private slots:
  // Registers the QML types the snippets use, once for all rows.
  void initTestCase() {
    registerSpywareScanTypes();
    registerSystemCheckTypes();
    registerSarvTypes();
    registerLoginFlowTypes();
  }

  void drawnTextIsReadable_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("objectName");  // the text, or the item holding the texts
    QTest::addColumn<QList<QColor>>("backgrounds");
    const QList<QColor> paleCard{kPaleCard};
    // A text on the purple page must pass against all three of these colours.
    const QList<QColor> purplePage{kGradientStart, kGradientEnd, kPurple};
    QTest::newRow("hidden-app tile: scan recommended")
        << "SpywareScanArea { width: 175; texts: l10n.texts }" << "spywareScanStatus" << paleCard;
    QTest::newRow("system check tile: scan recommended")
        << "SystemCheckArea { width: 175; texts: l10n.texts }" << "systemCheckAreaSubtitle" << paleCard;
    // Four tile states times three texts give twelve rows, with names such as breach tile, one
    // breach: counter.
    for (const auto& [state, tile] :
         {std::pair{"breaches found", "foundCount: 3"}, {"one breach", "foundCount: 1"},
          {"scan due", "scanDue: true"}, {"no breaches", "foundCount: 0"}}) {
      const QString scene = QStringLiteral("SarvAreaWidget { width: 175; texts: l10n.texts; %1 }").arg(tile);
      QTest::addRow("breach tile, %s: status", state) << scene << "sarvAreaStatus" << paleCard;
      // The counter and its word are checked against the counter disc, and the status line against
      // the pale card.
      QTest::addRow("breach tile, %s: counter", state) << scene << "sarvAreaCounter" << QList<QColor>{kCounterDisc};
      QTest::addRow("breach tile, %s: counter word", state)
          << scene << "sarvAreaCounterWord" << QList<QColor>{kCounterDisc};
    }
    QTest::newRow("sign-up legal links") << "LegalText { width: 358; texts: l10n.texts }" << "LegalText"
                                         << QList<QColor>{kWhite};
    // Teal at 20 % over the white card.
    QTest::newRow("code page's support questions")
        << "ContactSupportWidget { width: 358; texts: l10n.texts }" << "loginWrongCode"
        << QList<QColor>{QColor(0xDE, 0xF7, 0xF2)};
    QTest::newRow("field error on the purple page")
        << "RoundedEmailTextFormField { width: 344; errorText: \"Please enter a valid email\" }" << "fieldError"
        << purplePage;
    QTest::newRow("system check popup subtitle")
        << "ImageTextDialogBody { width: 358; routeArguments: ({ title: \"What is jailbreak?\", subtitle: \"A "
           "jailbreak removes the phone's own protections.\", subtitleStyle: TextStyles.getDark(16, 0.5) }) }"
        << "dialogSubtitle" << QList<QColor>{kWhite};
    // App bars over purple page tops, title and back arrow, in the newer theme (navy bars)
    // of the pages that push them.
    const auto pushed = [](const char* page, const char* arguments) {
      // Wraps a page in a navigator with the newer light theme and pushes it through Qt.callLater
      // once the navigator is complete; the arguments string is inserted in parentheses as a
      // script object.
      return QStringLiteral(
                 "Navigator { id: nav; anchors.fill: parent; KitTheme.theme: KitThemes.lightNew(390); "
                 "initialRoute: \"blank\"; routes: ({ blank: blank }); Component { id: blank; Item {} } "
                 "Component { id: page; %1 } "
                 "Component.onCompleted: Qt.callLater(function() { nav.pushPage(page, \"Page\", (%2)) }) }")
          .arg(QLatin1String(page), QLatin1String(arguments));
    };
    QTest::newRow("scanning page's app bar")
        << pushed("FeatureScanPage {}", "{ title: \"Device system check\", steps: [\"Checking\"], totalTime: 3000 }")
        << "featureScanAppBar" << purplePage;
    QTest::newRow("steps page's app bar (Update iOS manually)")
        << pushed("FutureStepsPage { title: \"Update iOS manually\"; steps: \"1. Open **Settings**\" }", "{}")
        << "animatedAppBar" << QList<QColor>{kPurple};
  }
  void drawnTextIsReadable() {
    QFETCH(QString, scene);
    QFETCH(QString, objectName);
    QFETCH(QList<QColor>, backgrounds);
    KitScene kit;
    // The snippets read their strings from l10n.texts, so the property is set before the QML is
    // created.
    kit.setContextProperty(QStringLiteral("l10n"), &l10n_);
    const QString qml = QStringLiteral(
                            "import QtQuick\nimport Kestrix.Navigation\nimport Kestrix.SharedUi\nimport Kestrix.LoginFlow\nimport Kestrix.Sarv\n"
                            "import Kestrix.SpywareScan\nimport Kestrix.SystemCheck\nItem { width: 390; height: 400; %1 }\n")
                            .arg(scene);
    QVERIFY2(kit.create(qml.toUtf8()), qPrintable(kit.errors()));
    kit.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&kit.window()));
    // Pages pushed on a navigator come a turn of the event loop later.
    QTRY_VERIFY2(kit.find(objectName), qPrintable(objectName));
    // If the named item is itself a text, it is collected too.
    QQuickItem* holder = kit.find(objectName);
    QList<QQuickItem*> texts;
    collectTexts(holder, texts);
    // An app bar without a title still draws its back arrow.
    texts.removeIf([](const QQuickItem* text) { return text->property("text").toString().isEmpty(); });
    // Fails when the item holds no visible text with content, so a row cannot pass by checking
    // nothing.
    QVERIFY(!texts.isEmpty());
    // Every drawn colour of every text is checked against every background. A shortfall fails the
    // row with the first 40 characters of the text, both colours, the ratio to two decimals and
    // the required value.
    for (const QQuickItem* text : texts) {
      const QFont font = text->property("font").value<QFont>();
      const double required = requiredRatio(font.pixelSize(), font.weight());
      for (const QColor& colour : drawnColours(text)) {
        for (const QColor& background : backgrounds) {
          const double ratio = contrastRatio(colour, background);
          QVERIFY2(ratio >= required, qPrintable(QStringLiteral("\"%1\": %2 on %3 is %4, needs %5")
                                                     .arg(text->property("text").toString().left(40),
                                                          colour.name(QColor::HexArgb), background.name())
                                                     .arg(ratio, 0, 'f', 2)
                                                     .arg(required)));
        }
      }
    }
  }

 private:
  // One English scope, shared by all rows, that outlives each scene built in the test.
  kestrix::l10n::LocalizationScope l10n_{QStringLiteral("en")};
};

KESTRIX_GUI_TEST(TestTextContrast)

}  // namespace tst_text_contrast

#include "tst_text_contrast.moc"
