/*
 * Runs small QML scenes through KitScene to check how themes reach items. An item takes
 * KitTheme.theme from the nearest ancestor that sets it and re-evaluates it when that theme or the
 * item's parent changes, and KitTheme.shared has content only below a ModulesThemeProvider. The
 * tests also check that TextStyles give KitText and FitText the expected fonts and colours, and
 * that the kit's font family falls back per script. Each scene test first checks scene.root() and
 * prints scene.errors() on failure, since every later lookup goes through the root.
 */
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QQmlProperty>
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/kit_fonts.h"
#include "shared_ui/theme/theme_scope.h"

namespace tst_theme_scope {

using namespace kestrix::shared_ui;

class TestThemeScope : public QObject {
  Q_OBJECT

 private slots:
  void itemsTakeTheNearestThemeAndFollowChanges() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    property bool newer: false
    Item {
        objectName: "outside"
        readonly property color primary: KitTheme.theme.colorScheme.primary
    }
    Item {
        objectName: "themed"
        KitTheme.theme: KitThemes.lightNew(parent.newer ? 390 : 420)
        Item {
            Item {
                objectName: "deep"
                readonly property color primary: KitTheme.theme.colorScheme.primary
                readonly property real headline: KitTheme.theme.textTheme.headlineMedium.size
            }
        }
    }
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    // An item with no themed ancestor sees the default theme, whose primary colour the test
    // expects to be #6200EE.
    QCOMPARE(scene.find("outside")->property("primary").value<QColor>(), QColor("#6200EE"));
    QQuickItem* deep = scene.find("deep");
    QCOMPARE(deep->property("primary").value<QColor>(), kit_colors::navy());
    // With width 420 the newer theme's medium headline is 26 px. Switching the bound width to 390
    // gives 20 px, read straight back because the binding re-evaluates on the property change.
    QCOMPARE(deep->property("headline").toDouble(), 26.0);
    scene.root()->setProperty("newer", true);
    QCOMPARE(deep->property("headline").toDouble(), 20.0);

    // Moved out of the themed subtree, the item takes the default theme again.
    deep->setParentItem(scene.root());
    QCOMPARE(deep->property("primary").value<QColor>(), QColor("#6200EE"));
  }

  void sharedThemeOnlyBelowTheModulesProvider() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    Item {
        objectName: "bare"
        readonly property bool hasBlur: KitTheme.shared.dialogBlur !== undefined
    }
    ModulesThemeProvider {
        Item {
            KitTheme.theme: KitThemes.lightNew(390)
            Item {
                objectName: "provided"
                readonly property bool hasBlur: KitTheme.shared.dialogBlur !== undefined
                readonly property real sigma: hasBlur ? KitTheme.shared.dialogBlur.sigmaX : 0
                readonly property color spinner: KitTheme.shared.loadingView ? KitTheme.shared.loadingView.indicatorColor : "transparent"
            }
        }
    }
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    // Outside the provider dialogBlur is undefined, so the binding yields false rather than an
    // error.
    QCOMPARE(scene.find("bare")->property("hasBlur").toBool(), false);
    QQuickItem* provided = scene.find("provided");
    QCOMPARE(provided->property("hasBlur").toBool(), true);
    // Below the provider the blur has a sigma of 50, and the loading indicator uses the kit's
    // navy.
    QCOMPARE(provided->property("sigma").toDouble(), 50.0);
    QCOMPARE(provided->property("spinner").value<QColor>(), kit_colors::navy());
  }

  void textStylesReachQml() {
    KitScene scene(R"(
import QtQuick
import Kestrix.SharedUi
KitText {
    objectName: "text"
    text: "Hello"
    textStyle: TextStyles.getDarkBold(18)
}
)");
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    const QFont font = scene.root()->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), 18);
    QCOMPARE(font.weight(), QFont::Bold);
    // Letter spacing is compared within 1/64 px rather than exactly.
    QVERIFY(qAbs(font.letterSpacing() - -0.42) <= 1.0 / 64);
    QCOMPARE(scene.root()->property("color").value<QColor>(), kit_colors::navy());

    // The same style on Arabic text keeps the letters joined: no spacing, and back with Latin.
    scene.root()->setProperty("text", QStringLiteral("درجة مكافحة التجسس"));
    QCOMPARE(scene.root()->property("font").value<QFont>().letterSpacing(), 0.0);
    QCOMPARE(scene.root()->property("font").value<QFont>().pixelSize(), 18);
    scene.root()->setProperty("text", QStringLiteral("Score"));
    QVERIFY(qAbs(scene.root()->property("font").value<QFont>().letterSpacing() - -0.42) <= 1.0 / 64);
  }

  // A fitting text sized to its text (at most the room) lays out in one pass (a binding loop
  // fails the test) and is drawn whole within its width: at the style's size where it fits,
  // shrunk where its word needs that, and at the style's size broken over lines where the
  // word is too wide even at the smallest size.
  void fitTextSizedToItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<bool>("broken");
    QTest::newRow("fits") << "+1 555 0100" << 300 << false << false;
    // QString(30, '5') gives a 31-character number with no spaces, a single word that must shrink
    // to fit 200 px. The 61-character one cannot fit even at the 10 px minimum, so it must wrap.
    QTest::newRow("a word wider than the room shrinks") << "+" + QString(30, '5') << 200 << true << false;
    QTest::newRow("a word too wide at 10 px breaks") << "+" + QString(60, '5') << 200 << false << true;
  }
  void fitTextSizedToItsText() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(bool, shrunk);
    QFETCH(bool, broken);
    // Room and text are substituted into the QML source with arg inside a quoted string, so a
    // row's text must not contain a double quote.
    KitScene scene(QStringLiteral(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: %1
    FitText {
        objectName: "fit"
        width: Math.min(naturalWidth, parent.width)
        textStyle: TextStyles.getLightBold(16)
        text: "%2"
    }
}
)").arg(room).arg(text).toUtf8());
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    QQuickItem* fit = scene.find("fit");
    QVERIFY(fit->width() <= room);
    QVERIFY(!fit->property("truncated").toBool());
    QVERIFY(fit->property("contentWidth").toReal() <= fit->width() + 0.5);
    const int size = fit->property("font").value<QFont>().pixelSize();
    // The style's size is 16, so any smaller pixel size means the text shrank. The size must never
    // drop under 10, and more than one line means the text broke instead of shrinking.
    QCOMPARE(size < 16, shrunk);
    QVERIFY(size >= 10);
    QCOMPARE(fit->property("lineCount").toInt() > 1, broken);
  }

  void moderatResolvesToTheStandInWithAnArabicFallback() {
    KitScene scene;  // installs the fonts
    QVERIFY(KitFonts::install());
    QFont font(KitFonts::family());
    font.setPixelSize(16);
    // QFontInfo reports the family actually matched for the kit's family name, which must be the
    // installed Latin face.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Lato"));

    // Latin text is drawn in Lato, Arabic text in DejaVu Sans.
    QTextLayout layout(QString::fromUtf8("Hi \u0645\u0631\u062D\u0628\u0627"), font);
    // One line is laid out so that glyphRuns splits the mixed text by the font that draws each
    // part.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName().toLower());
    // Names are lowercased and sorted so the comparison ignores case and run order; exactly two
    // runs are expected, one per script.
    families.sort();
    QCOMPARE(families, QStringList({QStringLiteral("dejavu sans"), QStringLiteral("lato")}));
  }
};

KESTRIX_GUI_TEST(TestThemeScope)

}  // namespace tst_theme_scope

#include "tst_theme_scope.moc"
