/*
 * Tests the contrast helpers: contrastRatio against known WCAG 2.x reference pairs,
 * requiredRatio's split between normal and large text, and readableColor's smallest adjustment of
 * a failing colour. It also checks that every text style of the kit meets its required ratio on
 * each surface it is drawn on. The surfaces are fixed hex values, so a theme change that lowers
 * contrast fails here rather than agreeing with itself. The last test also checks that
 * TextStyleFactory::readableOn, used from QML, gives a readable result for each background.
 */
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/buttons/filled_button_look.h"
#include "shared_ui/buttons/rounded_button_style.h"
#include "shared_ui/theme/contrast.h"
#include "shared_ui/theme/kestrix_theme.h"
#include "shared_ui/theme/kestrix_theme_new.h"
#include "shared_ui/theme/shared_theme.h"
#include "shared_ui/theme/text_style_factory.h"
#include "shared_ui/theme/text_styles.h"

namespace tst_contrast {

using namespace kestrix::shared_ui;

namespace {

// The surfaces the kit draws text on, written out here rather than taken from the code.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kPaleCard(0xF2, 0xF2, 0xFB);
const QColor kSheet(0xEB, 0xEB, 0xEE);
const QColor kTealButton(0x5C, 0xD6, 0xC0);
const QColor kPurpleButton(0x48, 0x3F, 0xDD);
// These are the two ends of the gradient behind light text. Rows test both ends, since a colour
// can pass at one end and fail at the other.
const QColor kGradientStart(0x48, 0x44, 0xD4);
const QColor kGradientEnd(0x72, 0x49, 0xCE);

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  // Reference values of the WCAG 2.x formula.
  void ratioOfKnownPairs_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << kWhite << 21.0;
    QTest::newRow("white on black") << kWhite << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << kTealButton << kTealButton << 1.0;
    // These two greys straddle the 4.5 threshold for normal text: #777 falls just under it and
    // #767676 just over, which makes them a sensitive check of the formula.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << kWhite << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << kWhite << 4.54;
    QTest::newRow("navy on white") << QColor(0x15, 0x1D, 0x51) << kWhite << 15.83;
    QTest::newRow("teal on white") << kTealButton << kWhite << 1.77;
    // A translucent colour counts as drawn over the background.
    QTest::newRow("black 50 % on white") << QColor::fromRgbF(0, 0, 0, 0.5f) << kWhite << 3.98;
    // A fully transparent text blends into the background itself, so the ratio is 1 whatever the
    // text's RGB.
    QTest::newRow("transparent") << QColor(Qt::transparent) << kPurpleButton << 1.0;
  }
  void ratioOfKnownPairs() {
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // The expected ratios are given to two decimals, so the check allows an error under 0.01 and
    // prints the computed ratio when it fails.
    QVERIFY2(qAbs(contrast::contrastRatio(text, background) - ratio) < 0.01,
             qPrintable(QString::number(contrast::contrastRatio(text, background))));
  }

  // The rows bracket the large-text limits: 3.0 applies from 24 px at regular weight or from 18.66
  // px at weight 700. Sizes of 23.9 regular, 18 bold and 20 semibold still need 4.5.
  void largeTextNeedsLess_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("required");
    QTest::newRow("24 regular") << 24.0 << 400 << 3.0;
    QTest::newRow("23.9 regular") << 23.9 << 400 << 4.5;
    QTest::newRow("18.66 bold") << 18.66 << 700 << 3.0;
    QTest::newRow("18 bold") << 18.0 << 700 << 4.5;
    QTest::newRow("20 semibold") << 20.0 << 600 << 4.5;
  }
  void largeTextNeedsLess() {
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(double, required);
    QCOMPARE(contrast::requiredRatio(size, weight), required);
    // The teal is readable on the gradient only as large text, so only small sizes move it.
    const bool large = required == 3.0;
    QCOMPARE(contrast::readableColor(kTealButton, {kGradientStart, kGradientEnd}, size, weight) == kTealButton, large);
  }

  // Every text style of the kit, in both themes, on each surface it is drawn on.
  void kitTextIsReadable_data() {
    // Each row carries the whole TextStyle, so the test slot takes colour, size and weight from
    // the same value the kit would draw with.
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<QColor>("background");
    const ThemeData base = KestrixTheme::light();
    const ThemeData newer = KestrixThemeNew::lightNew(390);

    // On the light surfaces this checks the dark styles at several alphas and every text role of
    // the newer theme at two screen widths. Both widths are needed because that theme's sizes
    // depend on the width passed to lightNew.
    for (const auto& entry : {std::pair{"white", kWhite}, {"pale card", kPaleCard}, {"sheet", kSheet}}) {
      const char* name = entry.first;
      const QColor& surface = entry.second;
      // The lambda returns the new row so the style and surface can be streamed onto it; the row
      // name joins the style and the surface.
      const auto row = [&](const char* style) -> QTestData& { return QTest::addRow("%s on %s", style, name); };
      row("dark bold 18") << TextStyles::getDarkBold(18) << surface;
      row("dark bold 12") << TextStyles::getDarkBold(12) << surface;
      row("dark 16") << TextStyles::getDark(16) << surface;
      row("dark 16 at 50 %") << TextStyles::getDark(16, 0.5) << surface;
      row("dark 14 at 60 %") << TextStyles::getDark(14, 0.6) << surface;
      row("dark 16 at 25 % (unfocused field)") << TextStyles::getDark(16, 0.25) << surface;
      row("dark 28 at 30 %") << TextStyles::getDark(28, 0.3) << surface;
      row("critical") << TextStyles::getCriticalBolt() << surface;
      for (const double width : {390.0, 360.0}) {
        const ThemeData theme = KestrixThemeNew::lightNew(width);
        const TextTheme& text = theme.textTheme;
        for (const auto& [role, style] :
             {std::pair{"display medium", text.displayMedium}, {"headline large", text.headlineLarge},
              {"headline medium", text.headlineMedium}, {"headline small", text.headlineSmall},
              {"title large", text.titleLarge}, {"title medium", text.titleMedium}, {"title small", text.titleSmall},
              {"body large", text.bodyLarge}, {"body medium", text.bodyMedium}, {"body small", text.bodySmall},
              {"label large", text.labelLarge}, {"label medium", text.labelMedium},
              {"app bar title", theme.appBarTitleStyle}}) {
          QTest::addRow("newer theme %g wide: %s on %s", width, role, name) << style << surface;
        }
      }
    }
    // On the dark surfaces this checks the light and primary styles, the outlined button labels
    // and the base theme's texts, each on both gradient ends and on the purple fill.
    for (const auto& entry : {std::pair{"gradient start", kGradientStart}, {"gradient end", kGradientEnd},
                               {"purple", kPurpleButton}}) {
      const char* name = entry.first;
      const QColor& surface = entry.second;
      const auto row = [&](const char* style) -> QTestData& { return QTest::addRow("%s on %s", style, name); };
      row("light bold 16") << TextStyles::getLightBold(16) << surface;
      row("light 16") << TextStyles::getLight(16) << surface;
      row("light 16 at 50 %") << TextStyles::getLight(16, 0.5) << surface;
      row("light 14 at 80 % (scan steps)") << TextStyles::getLight(14, 0.8) << surface;
      row("light 12 at 70 %") << TextStyles::getLight(12, 0.7) << surface;
      row("primary bold 16") << TextStyles::getPrimaryBold(16) << surface;
      row("primary bold 28") << TextStyles::getPrimaryBold(28) << surface;
      row("outlined button label") << RoundedButtonStyle::transparentText({}, {}, 18, {}, {}, {}).textStyle() << surface;
      row("outlined stateful label") << RoundedButtonStyle::statefulTransparent().textStyle() << surface;
      row("base theme app bar title") << base.appBarTitleStyle << surface;
      row("base theme body medium") << base.textTheme.bodyMedium << surface;
    }
    // Button labels are checked only on their own fill.
    QTest::newRow("text button on teal") << RoundedButtonStyle{}.textStyle() << kTealButton;
    QTest::newRow("small button on teal") << RoundedButtonStyle::small(newer.textTheme.bodySmall).textStyle()
                                          << kTealButton;
    QTest::newRow("purple stateful label") << RoundedButtonStyle::statefulPurple().textStyle() << kPurpleButton;
    // The filled button look is resolved from each theme, so its label and its fill are tested as
    // a pair rather than against a fixed surface.
    for (const auto& [name, theme] : {std::pair{"newer", newer}, {"base", base}}) {
      const FilledButtonLook filled = FilledButtonLook::resolve(createSharedTheme(theme), theme);
      QTest::addRow("filled button label, %s theme", name) << filled.textStyle << filled.background;
    }
  }
  void kitTextIsReadable() {
    QFETCH(TextStyle, style);
    QFETCH(QColor, background);
    // The ratio uses the style's colour including its alpha, and the requirement follows the
    // style's own size and weight, so large styles pass at 3.0.
    const double ratio = contrast::contrastRatio(style.color, background);
    const double required = contrast::requiredRatio(style.size, style.weight);
    // The failure message gives the text colour as #AARRGGBB, the background, the ratio to two
    // decimals and the requirement.
    QVERIFY2(ratio >= required, qPrintable(QStringLiteral("%1 on %2: %3, needs %4")
                                               .arg(style.color.name(QColor::HexArgb), background.name())
                                               .arg(ratio, 0, 'f', 2)
                                               .arg(required)));
  }

  // A colour that fails is moved no further than it must: its alpha first, then its hue
  // towards black or white, and one step less would not be readable.
  void unreadableColoursMoveJustEnough_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QList<QColor>>("backgrounds");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("keepsHue");
    const QColor navy(0x15, 0x1D, 0x51);
    const QList<QColor> light{kWhite, kPaleCard, kSheet};
    const QList<QColor> dark{kGradientStart, kGradientEnd, kPurpleButton};
    // Navy and white at half alpha fail only through their alpha, so readableColor is expected to
    // raise the alpha and keep the RGB. The red and the teal fail even when opaque, so they must
    // change hue.
    QTest::newRow("navy 50 %") << QColor::fromRgbF(navy.redF(), navy.greenF(), navy.blueF(), 0.5f) << light << 16.0 << 400
                               << true;
    QTest::newRow("white 50 %") << QColor::fromRgbF(1, 1, 1, 0.5f) << dark << 14.0 << 400 << true;
    QTest::newRow("red on light") << QColor(0xED, 0x5F, 0x59) << light << 16.0 << 700 << false;
    QTest::newRow("teal on the gradient") << kTealButton << dark << 16.0 << 700 << false;
  }
  void unreadableColoursMoveJustEnough() {
    QFETCH(QColor, color);
    QFETCH(QList<QColor>, backgrounds);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(bool, keepsHue);
    QVERIFY(!contrast::isReadable(color, backgrounds, size, weight));
    const QColor readable = contrast::readableColor(color, backgrounds, size, weight);
    QVERIFY(contrast::isReadable(readable, backgrounds, size, weight));
    if (keepsHue) {
      QCOMPARE(readable.rgb(), color.rgb());
      QColor lower = readable;
      // One hundredth less alpha must fail again, which shows the alpha was raised, to within
      // 0.01, no further than needed.
      lower.setAlphaF(readable.alphaF() - 0.01f);
      QVERIFY(!contrast::isReadable(lower, backgrounds, size, weight));
    } else {
      // A change of hue is expected to come with full opacity.
      QCOMPARE(readable.alphaF(), 1.0f);
      QVERIFY(readable != color);
    }
    // Screens that pick a colour themselves ask QML's TextStyles.readableOn for the same.
    TextStyle style = TextStyles::getDarkBold(size).withColor(color);
    style.weight = weight;
    for (const QColor& background : backgrounds) {
      // readableOn is asked once per background, unlike readableColor above, which must satisfy
      // the whole list at once. It may move the colour but must keep the size.
      const TextStyle shown = TextStyleFactory().readableOn(style, background);
      QVERIFY(contrast::isReadable(shown.color, {background}, size, weight));
      QCOMPARE(shown.size, size);
    }
  }
};

KESTRIX_CORE_TEST(TestContrast)

}  // namespace tst_contrast

#include "tst_contrast.moc"
