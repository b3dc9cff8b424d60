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
    QCOMPARE(scene.find("outside")->property("primary").value<QColor>(), QColor("#6200EE"));
    QQuickItem* deep = scene.find("deep");
    QCOMPARE(deep->property("primary").value<QColor>(), kit_colors::navy());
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
    QCOMPARE(scene.find("bare")->property("hasBlur").toBool(), false);
    QQuickItem* provided = scene.find("provided");
    QCOMPARE(provided->property("hasBlur").toBool(), true);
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
    QVERIFY(qAbs(font.letterSpacing() - -0.42) <= 1.0 / 64);
    QCOMPARE(scene.root()->property("color").value<QColor>(), kit_colors::navy());

    // The same style on Arabic text keeps the letters joined: no spacing, and back with Latin.
    scene.root()->setProperty("text", QStringLiteral("درجة مكافحة التجسس"));
    QCOMPARE(scene.root()->property("font").value<QFont>().letterSpacing(), 0.0);
    QCOMPARE(scene.root()->property("font").value<QFont>().pixelSize(), 18);
    scene.root()->setProperty("text", QStringLiteral("Score"));
    QVERIFY(qAbs(scene.root()->property("font").value<QFont>().letterSpacing() - -0.42) <= 1.0 / 64);
  }

  void moderatResolvesToTheStandInWithAnArabicFallback() {
    KitScene scene;  // installs the fonts
    QVERIFY(KitFonts::install());
    QFont font(KitFonts::family());
    font.setPixelSize(16);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Lato"));

    // Latin text is drawn in Lato, Arabic text in DejaVu Sans.
    QTextLayout layout(QString::fromUtf8("Hi \u0645\u0631\u062D\u0628\u0627"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName().toLower());
    families.sort();
    QCOMPARE(families, QStringList({QStringLiteral("dejavu sans"), QStringLiteral("lato")}));
  }
};

KESTRIX_GUI_TEST(TestThemeScope)

}  // namespace tst_theme_scope

#include "tst_theme_scope.moc"
