/*
 * Checks the text styles and theme data from the TextStyles factories, the base and newer themes
 * and createSharedTheme against fixed values. It covers letter spacing per size, spacing in
 * joining scripts, colours and weights, sizes that follow the screen width, colour schemes, toggle
 * colours and the shared component styles. Each data-driven slot has a matching _data function
 * that adds rows, and QtTest runs the slot once per row, QFETCHing that row's values. Every slot
 * builds its own themes and styles, so no state passes from one test to the next.
 */
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/theme/kestrix_theme.h"
#include "shared_ui/theme/kestrix_theme_new.h"
#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/shared_theme.h"
#include "shared_ui/theme/text_styles.h"

namespace tst_themes {

using namespace kestrix::shared_ui;

class TestThemes : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a size and the spacing that both getDarkBold and getLight must give for it. The
  // spacing does not grow or shrink with size: 17, 18.5 and 36 get none. So each size is checked
  // on its own, not as a range.
  void letterSpacingDependsOnTheSizeAlone_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("spacing");
    QTest::newRow("14") << 14.0 << -0.25;
    QTest::newRow("16") << 16.0 << -0.25;
    QTest::newRow("17") << 17.0 << 0.0;
    QTest::newRow("18") << 18.0 << -0.42;
    QTest::newRow("18.5") << 18.5 << 0.0;
    QTest::newRow("28") << 28.0 << -0.44;
    QTest::newRow("36") << 36.0 << 0.0;
  }
  void letterSpacingDependsOnTheSizeAlone() {
    QFETCH(double, size);
    QFETCH(double, spacing);
    QCOMPARE(TextStyles::getDarkBold(size).letterSpacing, spacing);
    // getLight is given an opacity of 0.3, which shows that the spacing depends on the size and
    // not on the colour.
    QCOMPARE(TextStyles::getLight(size, 0.3).letterSpacing, spacing);
    // QFont keeps letter spacing in 1/64 pixel steps.
    QVERIFY(qAbs(TextStyles::getDarkBold(size).font().letterSpacing() - spacing) <= 1.0 / 64);
  }

  // Letter spacing would tear the joins of Arabic letters apart ("مكا فحة"): text with
  // letters of a joining script is drawn without it, in every style that has some.
  void joiningScriptsGetNoLetterSpacing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("spaced");
    QTest::newRow("English") << QStringLiteral("Anti-Spy Score") << true;
    QTest::newRow("Arabic") << QStringLiteral("درجة مكافحة التجسس") << false;
    // One joining letter anywhere in mixed text is enough to drop the spacing for the whole
    // string, digits and Latin included.
    QTest::newRow("Arabic with digits and Latin") << QStringLiteral("52 Kestrix درجة") << false;
    // Code points from the presentation-forms block must count as joining letters too, not only
    // the base Arabic letters.
    QTest::newRow("Arabic presentation forms") << QStringLiteral("\uFEEB\uFEE0") << false;
    QTest::newRow("Syriac") << QStringLiteral("\u0710\u0712") << false;
    QTest::newRow("Polish") << QStringLiteral("Zażółć gęślą jaźń") << true;
    // An empty string has no joining letters, so it keeps the style's spacing.
    QTest::newRow("empty") << QString() << true;
  }
  void joiningScriptsGetNoLetterSpacing() {
    QFETCH(QString, text);
    QFETCH(bool, spaced);
    // All four styles carry non-zero spacing, which the next line asserts. A zero result can then
    // only come from fontFor dropping it.
    for (const TextStyle& style : {TextStyles::getDarkBold(18), TextStyles::getDark(14), TextStyles::getLight(28),
                                   KestrixThemeNew::lightNew(390).textTheme.titleLarge}) {
      QVERIFY(style.letterSpacing != 0.0);
      const QFont font = style.fontFor(text);
      QCOMPARE(font.letterSpacing(), spaced ? style.font().letterSpacing() : 0.0);
      // Only the spacing may differ: fontFor must keep the pixel size and weight of style.font().
      QCOMPARE(font.pixelSize(), style.font().pixelSize());
      QCOMPARE(font.weight(), style.font().weight());
    }
    // Light text keeps its weight in Latin; Arabic letters come in regular at the lightest,
    // as every letter of a word must come from one face to join.
    TextStyle light = TextStyles::getDark(14);
    light.weight = QFont::Light;
    QCOMPARE(light.fontFor(text).weight(), spaced ? QFont::Light : QFont::Normal);
  }

  // Each row pairs a factory result with its expected colour and numeric weight. The weight is
  // compared both on the TextStyle field and, cast to QFont::Weight, on the QFont built from it.
  void factoryColoursAndWeights_data() {
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("weight");
    QTest::newRow("darkBold") << TextStyles::getDarkBold(18) << QColor("#151D51") << 700;
    QTest::newRow("lightBold") << TextStyles::getLightBold(18) << QColor(Qt::white) << 700;
    QTest::newRow("dark opaque") << TextStyles::getDark(16) << QColor("#151D51") << 400;
    // Readable opacities and colours are kept as asked (the others: tst_contrast).
    QTest::newRow("dark 70 %") << TextStyles::getDark(16, 0.7) << kit_colors::withAlpha(QColor("#151D51"), 0.7) << 400;
    // The colour must equal white at 0.9 alpha exactly, as a QColor comparison.
    QTest::newRow("light 90 %") << TextStyles::getLight(16, 0.9) << QColor::fromRgbF(1, 1, 1, 0.9f) << 400;
    QTest::newRow("primaryBold large") << TextStyles::getPrimaryBold(20) << QColor("#5CD6C0") << 700;
  }
  void factoryColoursAndWeights() {
    QFETCH(TextStyle, style);
    QFETCH(QColor, color);
    QFETCH(int, weight);
    QCOMPARE(style.color, color);
    QCOMPARE(style.weight, weight);
    // Every factory row shares one family and none is italic.
    QCOMPARE(style.family, QStringLiteral("Moderat"));
    QVERIFY(!style.italic);
    QCOMPARE(style.font().weight(), QFont::Weight(weight));
  }

  // getCriticalBolt takes no size argument. Its 16 must match the size-16 row of the spacing
  // table, which gives -0.25.
  void criticalBoltIsDarkBold16() {
    const TextStyle style = TextStyles::getCriticalBolt();
    QCOMPARE(style.size, 16.0);
    QCOMPARE(style.letterSpacing, -0.25);
  }

  // 399 and 400 sit on either side of a width breakpoint. Below it the medium headline and the
  // app-bar title are both 20; from 400 on they are 26 and 24, and 430 shows the larger sizes hold
  // above it.
  void newThemeFollowsTheScreenWidth_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("headlineMedium");
    QTest::addColumn<double>("appBarTitle");
    QTest::newRow("399") << 399.0 << 20.0 << 20.0;
    QTest::newRow("400") << 400.0 << 26.0 << 24.0;
    QTest::newRow("430") << 430.0 << 26.0 << 24.0;
  }
  void newThemeFollowsTheScreenWidth() {
    QFETCH(double, width);
    QFETCH(double, headlineMedium);
    QFETCH(double, appBarTitle);
    const ThemeData theme = KestrixThemeNew::lightNew(width);
    QCOMPARE(theme.textTheme.headlineMedium.size, headlineMedium);
    QCOMPARE(theme.appBarTitleStyle.size, appBarTitle);
    // The app-bar title's weight and colour do not depend on the width.
    QCOMPARE(theme.appBarTitleStyle.weight, 700);
    QCOMPARE(theme.appBarTitleStyle.color, kit_colors::navy());
  }

  // The text table is built directly by lightTextTheme(false), without going through lightNew. The
  // -0.44 on titleLarge is the same value the spacing table gives for size 28.
  void newThemeTextTable() {
    const TextTheme text = KestrixThemeNew::lightTextTheme(false);
    // rgb() drops the alpha, so only the red, green and blue of displayMedium must match navy.
    QCOMPARE(text.displayMedium.color.rgb(), kit_colors::navy().rgb());
    QCOMPARE(text.titleLarge.letterSpacing, -0.44);
    QCOMPARE(text.titleMedium.weight, 700);
    QCOMPARE(text.bodySmall.size, 12.0);
    QCOMPARE(text.labelMedium.size, 16.0);
    QCOMPARE(text.labelMedium.weight, 400);
  }

  void schemes() {
    const ThemeData base = KestrixTheme::light();
    QCOMPARE(base.colorScheme.primary, QColor("#6200EE"));
    QCOMPARE(base.colorScheme.onErrorContainer, QColor("#ED5F59"));
    // onPrimaryContainer is left unset in the base theme, so the field tests false.
    QVERIFY(!base.colorScheme.onPrimaryContainer);
    QCOMPARE(base.cardColor, kit_colors::white21());
    // Only the alpha is checked: the base scaffold background is fully transparent, while the
    // newer theme's is white.
    QCOMPARE(base.scaffoldBackground.alpha(), 0);
    QCOMPARE(base.appBarTitleStyle, TextStyles::getLightBold(28));

    const ThemeData newer = KestrixThemeNew::lightNew(390);
    QCOMPARE(newer.colorScheme.primary, QColor("#151D51"));
    QCOMPARE(newer.colorScheme.secondary, QColor("#5CD6C0"));
    QCOMPARE(newer.colorScheme.tertiary, QColor("#483FDD"));
    QCOMPARE(newer.colorScheme.error, QColor("#ED5F59"));
    QCOMPARE(newer.colorScheme.onError, QColor("#DF723A"));
    QCOMPARE(newer.colorScheme.errorContainer, QColor("#F5AC4C"));
    QCOMPARE(newer.colorScheme.onErrorContainer, QColor("#B74666"));
    QCOMPARE(newer.cardColor, QColor("#F2F2FB"));
    QCOMPARE(newer.scaffoldBackground, QColor(Qt::white));
  }

  // A truth table: the override colour applies only when the toggle is both selected and enabled.
  // In the other three cases toggleableColor returns an invalid QVariant.
  void togglesTakeTheSelectedColourOnlyWhenEnabled_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("overridden");
    QTest::newRow("selected enabled") << true << true << true;
    QTest::newRow("selected disabled") << true << false << false;
    QTest::newRow("unselected enabled") << false << true << false;
    QTest::newRow("unselected disabled") << false << false << false;
  }
  void togglesTakeTheSelectedColourOnlyWhenEnabled() {
    QFETCH(bool, selected);
    QFETCH(bool, enabled);
    QFETCH(bool, overridden);
    // Both themes must follow the same rule and give the same override colour.
    for (const ThemeData& theme : {KestrixTheme::light(), KestrixThemeNew::lightNew(390)}) {
      const QVariant color = theme.toggleableColor(selected, enabled);
      QCOMPARE(color.isValid(), overridden);
      if (overridden) QCOMPARE(color.value<QColor>(), QColor("#13B9FF"));
    }
  }

  void sharedThemeFollowsTheThemeInForce() {
    const SharedTheme newer = createSharedTheme(KestrixThemeNew::lightNew(390));
    // createSharedTheme fills the blur, loading-view and filled-button members, which are checked
    // non-null before they are dereferenced below.
    QVERIFY(newer.dialogBlur && newer.loadingView && newer.filledButton);
    QCOMPARE(newer.dialogBlur->sigmaX, 50.0);
    QCOMPARE(newer.dialogBlur->sigmaY, 50.0);
    QCOMPARE(newer.dialogBlur->color, QColor::fromRgbF(0, 0, 0, 0.7f));
    QCOMPARE(newer.loadingView->indicatorRadius, 24.0);
    QCOMPARE(newer.loadingView->indicatorColor, kit_colors::navy());
    QCOMPARE(newer.filledButton->foregroundColor, kit_colors::navy());
    QCOMPARE(newer.filledButton->backgroundColor, kit_colors::teal());
    QCOMPARE(newer.filledButton->radius, 30.0);
    QCOMPARE(newer.filledButton->height, 64.0);
    QCOMPARE(newer.filledButton->width, 240.0);

    // Neither the newer theme's white nor the base theme's on-primary (white at 25 %) can
    // be read on the teal: the label stays navy.
    const SharedTheme base = createSharedTheme(KestrixTheme::light());
    QCOMPARE(base.filledButton->foregroundColor, kit_colors::navy());
    // A default-constructed SharedTheme reports itself empty.
    QVERIFY(SharedTheme{}.isEmpty());
  }
};

// Registers TestThemes with the test runner. These tests open no window, unlike the files
// registered through KESTRIX_GUI_TEST.
KESTRIX_CORE_TEST(TestThemes)

}  // namespace tst_themes

#include "tst_themes.moc"
