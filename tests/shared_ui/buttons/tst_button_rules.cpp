/*
 * Checks button rules that need no window. It covers the look for each ButtonState, how analytics
 * event names are built, press reporting through the globally installed analytics service,
 * conversion of QML option objects to ordered JSON, the RoundedButtonStyle factories and their
 * defaults, and how FilledButtonLook resolves against a shared theme and an app theme. Most cases
 * are data-driven: a slot with a _data twin runs once per row added there. The only shared state
 * is the global analytics service, which the press test installs and removes itself.
 */
#include <QJSEngine>
#include <QTest>
#include <memory>

#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "runner/test_registry.h"
#include "shared_ui/buttons/button_analytics.h"
#include "shared_ui/buttons/filled_button_look.h"
#include "shared_ui/buttons/json_from_js.h"
#include "shared_ui/buttons/rounded_button_style.h"
#include "shared_ui/buttons/stateful_button_look.h"
#include "shared_ui/theme/kestrix_theme.h"
#include "shared_ui/theme/kestrix_theme_new.h"
#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/text_styles.h"

namespace tst_button_rules {

using namespace kestrix::shared_ui;
using kestrix::platform::RecordingAnalyticsService;

using Image = StatefulButtonLook::Image;

class TestButtonRules : public QObject {
  Q_OBJECT

 private slots:
  // One row per ButtonState. Only enabled is at full opacity, accepts a press and shows no image.
  // Disabled and progress both dim to 0.5 and differ only in the image they show.
  void statefulButtonLookByState_data() {
    QTest::addColumn<ButtonState>("state");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("acceptsPress");
    QTest::addColumn<Image>("image");
    QTest::newRow("enabled") << ButtonState::enabled << "ButtonState.enabled" << 1.0 << true << Image::None;
    QTest::newRow("disabled") << ButtonState::disabled << "ButtonState.disabled" << 0.5 << false
                              << Image::DisabledImage;
    QTest::newRow("progress") << ButtonState::progress << "ButtonState.progress" << 0.5 << false
                              << Image::ProgressIndicator;
  }
  // Checks StatefulButtonLook::of against the row. buttonStateName must give the enum's qualified
  // form, e.g. ButtonState.progress for the progress row.
  void statefulButtonLookByState() {
    QFETCH(ButtonState, state);
    QFETCH(QString, name);
    QFETCH(double, opacity);
    QFETCH(bool, acceptsPress);
    QFETCH(Image, image);
    const StatefulButtonLook look = StatefulButtonLook::of(state);
    QCOMPARE(look.opacity, opacity);
    QCOMPARE(look.acceptsPress, acceptsPress);
    QCOMPARE(look.image, image);
    QCOMPARE(buttonStateName(state), name);
  }

  // The event name is "Button" + name + "Pressed", with no trimming and no case change. "Leave
  // review" keeps its space, "resendCode" stays lower-case, and an empty name still yields
  // "ButtonPressed".
  void analyticsNamesAreJoinedUnchanged_data() {
    QTest::addColumn<QString>("analyticsName");
    QTest::addColumn<QString>("event");
    QTest::newRow("plain") << "FixBreach" << "ButtonFixBreachPressed";
    QTest::newRow("blank kept") << "Leave review" << "ButtonLeave reviewPressed";
    QTest::newRow("case kept") << "resendCode" << "ButtonresendCodePressed";
    QTest::newRow("empty") << "" << "ButtonPressed";
  }
  void analyticsNamesAreJoinedUnchanged() {
    QFETCH(QString, analyticsName);
    QFETCH(QString, event);
    QCOMPARE(ButtonAnalytics::eventName(analyticsName), event);
  }

  // A press without a name (std::nullopt) tracks nothing, even with properties. A named press
  // tracks exactly one event, whose properties dump back exactly as given. The service is global,
  // so the recorder is installed first and replaced with nullptr at the end to keep later tests
  // from recording into it.
  void pressReportGoesToTheActiveServiceOnlyWithAName() {
    auto analytics = std::make_shared<RecordingAnalyticsService>();
    kestrix::platform::installAnalyticsService(analytics);
    ButtonAnalytics::reportPress(std::nullopt, nlohmann::ordered_json{{"a", 1}});
    QCOMPARE(analytics->tracked().size(), size_t(0));
    ButtonAnalytics::reportPress(QStringLiteral("Leave review"), nlohmann::ordered_json{{"source", "popup"}});
    QCOMPARE(analytics->tracked().size(), size_t(1));
    QCOMPARE(analytics->tracked()[0].name, QStringLiteral("ButtonLeave reviewPressed"));
    QCOMPARE(analytics->tracked()[0].properties.dump(), std::string(R"({"source":"popup"})"));
    kestrix::platform::installAnalyticsService(nullptr);
  }

  // The JS object lists zeta before alpha. The ordered_json result must dump keys in that same
  // order, with 1 as an integer, 2.5 as a double, the boolean, and the array with its null kept.
  void optionsFromQmlKeepTheirOrderAndTypes() {
    QJSEngine engine;
    const QJSValue value = engine.evaluate(QStringLiteral("({ zeta: 1, alpha: 'x', mid: 2.5, flag: true, list: [3, null] })"));
    QCOMPARE(jsonFromJs(value).dump(), std::string(R"({"zeta":1,"alpha":"x","mid":2.5,"flag":true,"list":[3,null]})"));
  }

  // A default-constructed style is teal, 344 by 48, with no border and dark bold 18 text.
  void defaultAndNamedStyles() {
    const RoundedButtonStyle plain;
    QCOMPARE(plain.background(), kit_colors::teal());
    QCOMPARE(plain.width(), 344.0);
    QCOMPARE(plain.height(), 48.0);
    QCOMPARE(plain.borderWidth(), 0.0);
    QCOMPARE(plain.textStyle(), TextStyles::getDarkBold(18));

    // transparent() has a fully transparent background, a 1-wide teal border, no elevation and an
    // empty size optional.
    const RoundedButtonStyle outlined = RoundedButtonStyle::transparent();
    QCOMPARE(outlined.background().alpha(), 0);
    QCOMPARE(outlined.borderColor(), kit_colors::teal());
    QCOMPARE(outlined.borderWidth(), 1.0);
    QCOMPARE(outlined.elevation(), 0.0);
    QVERIFY(!outlined.size);

    // Width and height of the outlined text style default separately.
    const RoundedButtonStyle narrow = RoundedButtonStyle::transparentText({}, {}, 18, {}, {}, 200.0);
    // Only the sixth argument, a width of 200, is passed, so the height stays at its default of
    // 48.
    QCOMPARE(narrow.width(), 200.0);
    QCOMPARE(narrow.height(), 48.0);
    // The teal label is the page's readable teal.
    QCOMPARE(narrow.textStyle(), TextStyles::getPrimaryBold(18));
    // Here the fourth argument sets the height to 40 and no width is passed, so the width falls
    // back to 344. The first argument becomes the background, the third the text size and the
    // fifth the text colour.
    const RoundedButtonStyle low = RoundedButtonStyle::transparentText(QColor(Qt::white), {}, 14, 40.0, QColor(Qt::red));
    QCOMPARE(low.width(), 344.0);
    QCOMPARE(low.height(), 40.0);
    QCOMPARE(low.background(), QColor(Qt::white));
    QCOMPARE(low.textStyle().size, 14.0);
    QCOMPARE(low.textStyle().color, QColor(Qt::red));

    // small() keeps the given text style but forces weight 700, with a fixed 120 by 28 size and a
    // teal background.
    const TextStyle bodySmall = KestrixThemeNew::lightNew(390).textTheme.bodySmall;
    const RoundedButtonStyle compact = RoundedButtonStyle::small(bodySmall);
    QCOMPARE(compact.width(), 120.0);
    QCOMPARE(compact.height(), 28.0);
    QCOMPARE(compact.textStyle(), bodySmall.withWeight(700));
    QCOMPARE(compact.background(), kit_colors::teal());

    // Replacing the background keeps everything else.
    const RoundedButtonStyle recoloured = narrow.withBackground(kit_colors::teal());
    QCOMPARE(recoloured.background(), kit_colors::teal());
    // size, border and text are compared as whole fields, so withBackground must carry each of
    // them over unchanged.
    QCOMPARE(recoloured.size, narrow.size);
    QCOMPARE(recoloured.border, narrow.border);
    QCOMPARE(recoloured.text, narrow.text);

    // statefulPurple pairs a purple background with light bold 18 text and a white progress
    // colour. statefulTransparent's progress colour is teal.
    const RoundedButtonStyle purple = RoundedButtonStyle::statefulPurple();
    QCOMPARE(purple.background(), kit_colors::purple());
    QCOMPARE(purple.textStyle(), TextStyles::getLightBold(18));
    QCOMPARE(purple.progress, QColor(Qt::white));
    QCOMPARE(RoundedButtonStyle::statefulTransparent().progress, kit_colors::teal());
  }

  // resolve takes the shared theme first and the app theme second. A default-constructed
  // SharedTheme yields radius 20 and a size of 240 by 54.
  void filledButtonLook() {
    // Without a module theme the button keeps its own defaults.
    const FilledButtonLook bare = FilledButtonLook::resolve(SharedTheme{}, KestrixThemeNew::lightNew(390));
    QCOMPARE(bare.radius, 20.0);
    QCOMPARE(bare.width, 240.0);
    QCOMPARE(bare.height, 54.0);

    // With a shared theme built from the new light theme, the radius becomes 30 and the height 64,
    // while the width stays 240. The label is size 18 at weight 700.
    const FilledButtonLook newer = FilledButtonLook::resolve(createSharedTheme(KestrixThemeNew::lightNew(390)),
                                                             KestrixThemeNew::lightNew(390));
    QCOMPARE(newer.radius, 30.0);
    QCOMPARE(newer.width, 240.0);
    QCOMPARE(newer.height, 64.0);
    QCOMPARE(newer.background, kit_colors::teal());
    // White cannot be read on the teal: the label keeps the text style's navy.
    QCOMPARE(newer.foreground, kit_colors::navy());
    QCOMPARE(newer.textStyle.size, 18.0);
    QCOMPARE(newer.textStyle.weight, 700);

    // A shared theme built from the older light theme also resolves to a navy label.
    const FilledButtonLook base =
        FilledButtonLook::resolve(createSharedTheme(KestrixTheme::light()), KestrixTheme::light());
    QCOMPARE(base.foreground, kit_colors::navy());
  }
};

KESTRIX_CORE_TEST(TestButtonRules)

}  // namespace tst_button_rules

#include "tst_button_rules.moc"
