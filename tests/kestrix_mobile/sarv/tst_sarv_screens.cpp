#include <QMarginsF>
#include <QTest>
#include <algorithm>

#include "kestrix_mobile/sarv/register_sarv_types.h"
#include "l10n/localization_scope.h"
#include "platform/analytics/active_analytics_service.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/navigation/fake_route_animator.h"
#include "platform/navigation/layout_helpers.h"
#include "platform/navigation/screen_metrics.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/language_scene.h"
#include "shared_ui/outside_text.h"
#include "shared_ui/texts_shown_whole.h"
#include "shared_ui/theme/contrast.h"

namespace tst_sarv_screens {

using namespace kestrix::platform;

namespace {

// The visible items named `objectName` inside `item`, in painting order.
QList<QQuickItem*> visibleNamed(QQuickItem* item, const QString& objectName) {
  QList<QQuickItem*> found;
  for (QQuickItem* child : item->childItems()) {
    if (!child->isVisible()) continue;
    if (child->objectName() == objectName) found << child;
    found << visibleNamed(child, objectName);
  }
  return found;
}

// The drawn items under `item` (visible, not transparent, with contents of their own), each
// with the part of its rectangle in the window that the clipping items around it let show.
void collectDrawn(QQuickItem* item, QRectF clip, QList<std::pair<QQuickItem*, QRectF>>& drawn) {
  if (!item->isVisible() || item->opacity() == 0.0) return;
  const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  if (item->clip()) clip = clip.intersected(rect);
  const QRectF shown = rect.intersected(clip);
  if (item->flags().testFlag(QQuickItem::ItemHasContents) && !shown.isEmpty()) drawn.append({item, shown});
  for (QQuickItem* child : item->childItems()) collectDrawn(child, clip, drawn);
}

// The texts of `items` as read (without the left-to-right marks of numbers and the isolates
// of a masked password's characters).
QStringList textsOf(const QList<QQuickItem*>& items) {
  QStringList texts;
  for (QQuickItem* item : items)
    texts << item->property("text").toString().remove(QChar(0x200E)).remove(QChar(0x2068)).remove(QChar(0x2069));
  return texts;
}

const char kBreach[] = R"({ title: "Example", email: "jane@example.com", password: "hunter22", password_type: "plain",
    site: "example.com", site_icon: "qrc:/icon.png", social_security_number: "", phone_number: "",
    masked_card: "" })";

// An address that fits the card's line alone, but not beside its label in every language.
const char kLongAddress[] = "screen-shots-ar@example.com";

}  // namespace

class TestSarvScreens : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { kestrix::mobile::registerSarvTypes(); }

  void init() {
    RouteAnimator::setDefaultAnimator(std::make_shared<FakeRouteAnimator>());
    analytics_ = std::make_shared<RecordingAnalyticsService>();
    installAnalyticsService(analytics_);
  }

  void cleanup() {
    scene_.reset();
    ScreenMetrics::instance().setSafeAreaInsets({});
    localization_.setLanguageCode(QStringLiteral("en"));
    installAnalyticsService(nullptr);
    RouteAnimator::setDefaultAnimator(nullptr);
  }

  void breachCard_data() {
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QStringList>("password");
    QTest::addColumn<QStringList>("chips");
    QTest::newRow("plain password, nothing critical") << "" << QStringList{"Password: ", "hunte***"} << QStringList{};
    QTest::newRow("md5 shows no characters") << "b.password_type = 'md5'" << QStringList{"Encrypted password"}
                                             << QStringList{};
    QTest::newRow("phone only")
        << "b.phone_number = '15550100'" << QStringList{"Password: ", "hunte***"}
        << QStringList{"Phone: |+15550100"};
    QTest::newRow("no password, a phone written with its plus")
        << "b.password = ''; b.phone_number = '+1 555 0100'" << QStringList{} << QStringList{"Phone: |+1 555 0100"};
    QTest::newRow("card and ssn")
        << "b.masked_card = '**** **** **** 4242'; b.social_security_number = '078-05-1120'"
        << QStringList{"Password: ", "hunte***"}
        << QStringList{"Credit card: |**** **** **** 4242", "SSN: |078-05-1120"};
  }
  void breachCard() {
    QFETCH(QString, changes);
    QFETCH(QStringList, password);
    QFETCH(QStringList, chips);
    load(QString(R"(
import QtQuick
import Kestrix.Sarv
SarvBreachWidget {
    width: 360
    texts: l10n.texts
    breach: { const b = %1; %2; return b }
})").arg(QString::fromLatin1(kBreach), changes));
    QStringList shownPassword;
    for (const char* name : {"passwordLabel", "passwordText"})
      shownPassword << textsOf(visibleNamed(scene_->root(), QString::fromLatin1(name)));
    QCOMPARE(shownPassword, password);
    const QStringList labels = textsOf(visibleNamed(scene_->root(), "criticalChipLabel"));
    const QStringList values = textsOf(visibleNamed(scene_->root(), "criticalChipValue"));
    QCOMPARE(labels.size(), values.size());
    QStringList shownChips;
    for (qsizetype i = 0; i < labels.size(); ++i) shownChips << labels[i] + "|" + values[i];
    QCOMPARE(shownChips, chips);
    QCOMPARE(visibleNamed(scene_->root(), "criticalSection").size(), chips.isEmpty() ? 0 : 1);
    // A qrc: icon address is never fetched: the placeholder avatar stands in.
    QCOMPARE(visibleNamed(scene_->root(), "unknownImage").size(), 1);
  }

  // In every language the card's chips and the tile's texts are shown whole, within the
  // card as the list of a phone 390 wide gives it and within the tile of half the dashboard;
  // the card's address reads whole on a line of its own, never broken at its hyphen (where
  // a right-to-left line would show its parts in the wrong order).
  void textsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qml");
    const QString card =
        QString("SarvBreachWidget { width: 360; texts: l10n.texts; breach: { const b = %1; "
                "b.email = '%2'; b.masked_card = '**** **** **** 4242'; b.social_security_number = '078-05-1120'; "
                "b.phone_number = '15550100'; return b } }")
            .arg(QString::fromLatin1(kBreach), QString::fromLatin1(kLongAddress));
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) {
      QTest::addRow("%s, card with every chip", language) << QString::fromLatin1(language) << card;
      for (const char* state : {"foundCount: 0", "foundCount: 1", "foundCount: 3", "scanDue: true"}) {
        QTest::addRow("%s, tile, %s", language, state)
            << QString::fromLatin1(language)
            << QString("SarvAreaWidget { width: 175; texts: l10n.texts; %1 }").arg(QString::fromLatin1(state));
      }
    }
  }
  void textsInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, qml);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead("import QtQuick\nimport Kestrix.Sarv\n" + qml), qPrintable(scene.errors()));
    const QStringList cut = textsNotShownWhole(scene.root());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    for (const QQuickItem* address : visibleNamed(scene.root(), QStringLiteral("breachEmail"))) {
      QCOMPARE(address->property("text").toString(), QString::fromLatin1(kLongAddress));
      QCOMPARE(address->property("lineCount").toInt(), 1);
    }
  }

  // A value longer than its box is laid out in one pass (a binding loop fails the test) and
  // drawn whole within it, not below the kit's smallest size: a chip's value under its label,
  // shrunk or, wider than the chip even at the smallest size, broken over lines; an address
  // in My emails within its column, clear of the remove icon; the details' address and phone
  // number (written as on the card) within the exposed-data box; an address to verify within
  // the popup's card; a password of one character drawn as many within its card.
  void longValuesStayWithinTheirBox_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("textName");
    QTest::addColumn<QString>("boxName");
    const QString card = QString("SarvBreachWidget { width: 360; texts: l10n.texts; "
                                 "breach: { const b = %1; b.%2 = '%3'; return b } }")
                             .arg(QString::fromLatin1(kBreach));
    const QString chip = card.arg("phone_number");
    const QString row = "SarvEmailWidget { width: 358; texts: l10n.texts; "
                        "row: ({ email: '%1', hasBreaches: true, foundCount: 2, verified: true }) }";
    const QString details = QString("BreachDetailsPage { width: 390; height: 844; texts: l10n.texts; "
                                    "breach: { const b = %1; b.%2 = '%3'; return b } }")
                                .arg(QString::fromLatin1(kBreach));
    const QString popup = "AlertDialogPage { width: 390; height: 844; routeArguments: ({ popupName: 'LetsVerifySarv', "
                          "contentUrl: 'qrc:/Kestrix/SharedUi/ImageDialogContent.qml', image: 'assets/sarv/lets_verify.png', "
                          "imageWidth: 138, bodyUrl: 'qrc:/Kestrix/Sarv/LetsVerifyContent.qml', "
                          "bodyProperties: ({ emails: ['%1'], texts: l10n.texts }) }) }";
    const QString longest = QString(64, 'a') + "@" + QString(63, 'b') + "." + QString(63, 'c') + "." +
                            QString(57, 'd') + ".com";
    // Twenty-eight people joined into one character, which a phone without that picture draws one by one.
    QString joined = QStringLiteral(u"\U0001F468");
    for (int i = 1; i < 28; ++i) joined += QStringLiteral(u"\u200D\U0001F468");
    const QList<std::tuple<const char*, QString, QString, const char*, const char*>> cases{
        {"phone of 30 digits", chip, "+" + QString(30, '5'), "criticalChipValue", "criticalChip"},
        {"phone of 60 digits", chip, "+" + QString(60, '5'), "criticalChipValue", "criticalChip"},
        {"address of 40 characters", row, "someone.with.a.long.name@example.com", "sarvEmailAddress", "column"},
        {"address of 254 characters", row, longest, "sarvEmailAddress", "column"},
        {"details, address of 254 characters", details.arg("email"), longest, "breachInfoLineText",
         "breachDetailsBox"},
        {"details, phone of 60 digits", details.arg("phone_number"), "+" + QString(60, '5'), "breachInfoLineText",
         "breachDetailsBox"},
        {"popup to verify, address of 254 characters", popup, longest, "letsVerifyEmail", "alertDialogCard"},
        {"card, password of one wide character", card.arg("password"), joined, "passwordText", "sarvBreachWidget"}};
    for (const char* language : {"en", "ar"}) {
      for (const auto& [name, qml, value, textName, boxName] : cases) {
        const QString shown = value.startsWith('+') ? value.mid(1) : value;
        QTest::addRow("%s, %s", language, name) << QString::fromLatin1(language) << qml.arg(shown) << value
                                                << QString::fromLatin1(textName) << QString::fromLatin1(boxName);
      }
    }
  }
  void longValuesStayWithinTheirBox() {
    QFETCH(QString, language);
    QFETCH(QString, qml);
    QFETCH(QString, value);
    QFETCH(QString, textName);
    QFETCH(QString, boxName);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead("import QtQuick\nimport Kestrix.SharedUi\nimport Kestrix.Sarv\n" + qml),
             qPrintable(scene.errors()));
    // Shown, so that the columns lay out again for the texts' final heights.
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    // The text of that name showing the value.
    QQuickItem* text = nullptr;
    for (QQuickItem* named : visibleNamed(scene.root(), textName))
      if (named->property("text").toString().remove(QChar(0x200E)) == value) text = named;
    QVERIFY(text);
    // The chip by its name; the address's column is the text's parent.
    const QQuickItem* box = boxName == "column" ? text->parentItem() : scene.find(boxName);
    QVERIFY(box);
    QTRY_VERIFY2(valueNotShownWhole(text, box).isEmpty(), qPrintable(valueNotShownWhole(text, box).join(", ")));
    const auto sceneRect = [](const QQuickItem* item) {
      return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    if (const QQuickItem* remove = scene.find(QStringLiteral("removeSarvEmail")))
      QVERIFY(!sceneRect(remove).intersects(sceneRect(text)));
  }

  // An address the service has not scanned (or a row that does not say it was) gets no
  // verdict: My emails shows the neutral circle and "Couldn't be checked", and the breach list
  // without cards says the same while an address is unscanned, never "No data breaches".
  void noVerdictBeforeAScan_data() {
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("shown");
    const QString row = "SarvEmailWidget { width: 358; texts: l10n.texts; "
                        "row: ({ email: 'jane@example.com', verified: true, %1 }) }";
    const QString list = "BreachesPage { width: 390; height: 844; texts: l10n.texts; loadBreaches: function() { return [] }; "
                         "verifiedBreachesCount: function() { return 0 }; allScanned: function() { return %1 } }";
    const QList<std::tuple<const char*, QString, const char*, const char*, const char*>> cases{
        {"row, scanned without breaches", row.arg("hasBreaches: false, foundCount: 0, scanned: true"),
         "sarvEmailCount", "text", "No data breaches"},
        {"row, scanned without breaches, circle", row.arg("hasBreaches: false, foundCount: 0, scanned: true"),
         "sarvEmailStatus", "status", "done"},
        {"row, never scanned", row.arg("hasBreaches: false, foundCount: 0, scanned: false"), "sarvEmailCount", "text",
         "Couldn't be checked"},
        {"row, never scanned, circle", row.arg("hasBreaches: false, foundCount: 0, scanned: false"),
         "sarvEmailStatus", "status", "warning"},
        {"row that does not say", row.arg("hasBreaches: false, foundCount: 0"), "sarvEmailCount", "text",
         "Couldn't be checked"},
        {"row with breaches", row.arg("hasBreaches: true, foundCount: 2, scanned: true"), "sarvEmailCount", "text",
         "2 data breaches"},
        {"breach list, every address scanned", list.arg("true"), "shadowAppBarTitle", "text", "No data breaches"},
        {"breach list, an address never scanned", list.arg("false"), "shadowAppBarTitle", "text",
         "Couldn't be checked"},
        {"select-mode sheet without a verdict",
         "SelectModeSheet { width: 390; height: 220; texts: l10n.texts; breachCount: 0; noVerdict: true }",
         "selectModeCount", "text", "Couldn't be checked"}};
    for (const auto& [name, qml, objectName, property, shown] : cases) {
      QTest::newRow(name) << qml << QString::fromLatin1(objectName) << QString::fromLatin1(property)
                          << QString::fromUtf8(shown);
    }
  }
  void noVerdictBeforeAScan() {
    QFETCH(QString, qml);
    QFETCH(QString, objectName);
    QFETCH(QString, property);
    QFETCH(QString, shown);
    load("import QtQuick\nimport Kestrix.Sarv\n" + qml);
    QQuickItem* item = scene_->find(objectName);
    QVERIFY(item);
    QTRY_COMPARE(item->property(property.toLatin1().constData()).toString().replace(QChar(0x2019), u'\''), shown);
  }

  void loadingPlaceholders_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cards");
    QTest::newRow("25") << 25 << 10;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("0") << 0 << 0;
  }
  void loadingPlaceholders() {
    QFETCH(int, count);
    QFETCH(int, cards);
    load(QString("import QtQuick\nimport Kestrix.Sarv\nLoadingBreachList { width: 360; count: %1 }").arg(count));
    QCOMPARE(visibleNamed(scene_->root(), "loadingBreachWidget").size(), cards);
  }

  void tileShowsItsLookAndOpensTheMonitor() {
    load(R"(
import QtQuick
import Kestrix.Sarv
SarvAreaWidget {
    width: 180
    foundCount: 1
    texts: l10n.texts
    property var opened: []
    open: function(navigator, hasBreaches) { opened.push(hasBreaches) }
})");
    QCOMPARE(scene_->find("sarvAreaStatus")->property("text").toString(), QStringLiteral("Breach found"));
    QCOMPARE(scene_->find("sarvAreaCounter")->property("text").toString(), QStringLiteral("1"));
    QCOMPARE(scene_->find("sarvAreaCounterWord")->property("text").toString(), QStringLiteral("breach"));
    QCOMPARE(scene_->find("sarvAreaButton")->property("text").toString(), QStringLiteral("Fix"));
    QMetaObject::invokeMethod(scene_->find("sarvAreaButton"), "press");
    QCOMPARE(scene_->root()->property("opened").toList(), QVariantList{true});
    QCOMPARE(analytics_->tracked().back().name, QStringLiteral("ButtonSarvAreaPressed"));
  }

  void exposedTypes_data() {
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("headline");
    QTest::newRow("every kind the local service lists")
        << R"(["password", "cc_last_four", "phone", "social_security_number"])" << 4
        << QStringList{"Password", "Credit card number", "Phone number", "Social Security Number"}
        << "4 data breaches found.";
    QTest::newRow("password in capitals and phone")
        << R"(["PASSWORD", "phone"])" << 3 << QStringList{"Password", "Phone number"} << "3 data breaches found.";
    QTest::newRow("one unknown type keeps the found layout") << R"(["pet_name"])" << 1 << QStringList{}
                                                             << "1 data breach found.";
    QTest::newRow("zero with types") << R"(["password"])" << 0 << QStringList{"Password"} << "0 data breaches found.";
    QTest::newRow("no types: the big number") << "[]" << 4 << QStringList{} << "";
    QTest::newRow("no types: one breach") << "[]" << 1 << QStringList{} << "";
  }
  void exposedTypes() {
    QFETCH(QString, types);
    QFETCH(int, count);
    QFETCH(QStringList, rows);
    QFETCH(QString, headline);
    load(QString("import QtQuick\nimport Kestrix.Sarv\n"
                 "SarvBreachesInfoWidget { width: 390; texts: l10n.texts; types: %1; count: %2 }")
             .arg(types)
             .arg(count));
    const auto rowTexts = visibleNamed(scene_->root(), "breachInfoRowText");
    QCOMPARE(textsOf(rowTexts), rows);
    // Each name is readable on its box.
    for (QQuickItem* text : rowTexts) {
      const QColor box = text->parentItem()->property("color").value<QColor>();
      QVERIFY(kestrix::shared_ui::contrast::contrastRatio(text->property("color").value<QColor>(), box) >= 4.5);
    }
    const auto headlines = visibleNamed(scene_->root(), "dataBreachesFound");
    QCOMPARE(textsOf(headlines), headline.isEmpty() ? QStringList{} : QStringList{headline});
    QCOMPARE(textsOf(visibleNamed(scene_->root(), "breachCountNumber")),
             headline.isEmpty() ? QStringList{QString::number(count)} : QStringList{});
    // The words under the big number agree with it.
    QCOMPARE(textsOf(visibleNamed(scene_->root(), "breachCountLabel")),
             headline.isEmpty() ? QStringList{count == 1 ? "data breach found." : "data breaches found."}
                                : QStringList{});
  }

  // Every number the screens write follows the language's digits through the catalogue's
  // number writer: the big breach count, the tile's counter and the list numbers the
  // Markdown views draw themselves. Digits a translator typed inside a text stay as typed.
  void numbersFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QStringList>("shown");
    const QString count = "SarvBreachesInfoWidget { width: 390; texts: l10n.texts; types: []; count: 12 }";
    const QString counter = "SarvAreaWidget { width: 180; foundCount: 120; texts: l10n.texts }";
    const QString plainList =
        "CustomMarkdownWidget { width: 360; digits: l10n.texts; text: \"9. a\\n10. b 3 c\" }";
    const QString steps = "StepsWidget { width: 360; digits: l10n.texts; text: \"1. a\\n2. b\" }";
    QTest::newRow("breach count, en") << "en" << count << "breachCountNumber" << QStringList{"12"};
    QTest::newRow("breach count, ar") << "ar" << count << "breachCountNumber" << QStringList{"١٢"};
    QTest::newRow("tile counter, ar") << "ar" << counter << "sarvAreaCounter" << QStringList{"٩٩+"};
    QTest::newRow("list markers, en") << "en" << plainList << "markdownListMarker" << QStringList{"9.", "10."};
    QTest::newRow("list markers, ar") << "ar" << plainList << "markdownListMarker" << QStringList{"٩.", "١٠."};
    QTest::newRow("typed digits stay, ar") << "ar" << plainList << "markdownText" << QStringList{"a", "b 3 c"};
    QTest::newRow("step numbers, ar") << "ar" << steps << "stepNumberText" << QStringList{"١", "٢"};
  }
  void numbersFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, qml);
    QFETCH(QString, objectName);
    QFETCH(QStringList, shown);
    localization_.setLanguageCode(language);
    load("import QtQuick\nimport Kestrix.SharedUi\nimport Kestrix.Sarv\n" + qml);
    QStringList texts = textsOf(visibleNamed(scene_->root(), objectName));
    for (QString& text : texts) text.remove(QChar(0x200F));
    QCOMPARE(texts, shown);
  }

  void detailsListTheExposedDataInOrder() {
    load(QString(R"(
import QtQuick
import Kestrix.Sarv
BreachDetailsPage {
    width: 390; height: 844
    texts: l10n.texts
    breach: { const b = %1; b.site = ""; b.masked_card = "**** **** **** 4242";
              b.social_security_number = "078-05-1120"; b.phone_number = "15550100"; return b }
})").arg(QString::fromLatin1(kBreach)));
    QCOMPARE(textsOf(visibleNamed(scene_->root(), "breachInfoLineText")),
             (QStringList{"jane@example.com", "hunte***", "078-05-1120", "**** **** **** 4242", "+15550100"}));
    QCOMPARE(scene_->find("breachDetailsTitle")->property("text").toString(),
             QStringLiteral(u"\u2068Example\u2069 account was breached"));
    // Without a site there is no Change password link.
    QVERIFY(!scene_->find("changePasswordLink")->isVisible());
  }

  // What the breach service answers and the addresses the user watches show as they are on
  // the monitor's screens, whatever markup they look like, and make them load nothing; in
  // the App's sentences (the details title, the remove-address question) their direction
  // controls stay inside them, in English as in Arabic.
  void outsideTextsShowAsTheyAre_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    const QString breach = QString::fromLatin1(kBreach);
    const QString card = "SarvBreachWidget { width: 360; texts: l10n.texts; "
                         "breach: { const b = %1; b.%2 = outside; return b } }";
    const QString details = "BreachDetailsPage { anchors.fill: parent; texts: l10n.texts; "
                            "breach: { const b = %1; b.%2 = outside; return b } }";
    // Each shows the scene's `outside`.
    const QList<std::pair<const char*, QString>> screens{
        {"card title", card.arg(breach, QStringLiteral("title"))},
        {"card address", card.arg(breach, QStringLiteral("email"))},
        {"details title", details.arg(breach, QStringLiteral("title"))},
        {"details address", details.arg(breach, QStringLiteral("email"))},
        {"address row", "SarvEmailWidget { width: 360; texts: l10n.texts; "
                        "row: ({ email: outside, hasBreaches: true, foundCount: 2, verified: false }) }"},
        {"safe address page", "SafeSarvEmailPage { anchors.fill: parent; texts: l10n.texts; email: outside }"},
        {"addresses to verify", "LetsVerifyContent { width: 390; texts: l10n.texts; emails: [outside] }"},
        {"remove-address question",
         "AlertDialogPage { anchors.fill: parent; routeArguments: ({ popupName: \"DeleteSarvEmail\", "
         "contentUrl: \"qrc:/Kestrix/SharedUi/ImageDialogContent.qml\", image: \"assets/sarv/lets_verify.png\", "
         "bodyUrl: \"qrc:/Kestrix/SharedUi/ImageStatefulTextDialogBody.qml\", title: l10n.texts.sarvStopMonitoringTitle, "
         "subtitle: l10n.texts.sarvStopMonitoringSubtitle(outside), buttonText: l10n.texts.sarvRemoveButton }) }"}};
    for (const auto& [name, text] : outside_text::markupLookingTexts()) {
      for (const auto& [screenName, screen] : screens) QTest::addRow("%s, %s", screenName, name) << "en" << screen << text;
    }
    for (const char* language : {"en", "ar"}) {
      for (const auto& [name, text] : outside_text::directionTexts()) {
        for (const auto& [screenName, screen] : screens) {
          QTest::addRow("%s, %s, %s", language, screenName, name) << language << screen << text;
        }
      }
    }
  }
  void outsideTextsShowAsTheyAre() {
    QFETCH(QString, language);
    QFETCH(QString, screen);
    QFETCH(QString, text);
    localization_.setLanguageCode(language);
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    const auto& probe = outside_text::ImageRequestProbe::installIn(scene_->engine());
    QVERIFY2(scene_->create(QStringLiteral("import QtQuick\nimport Kestrix.SharedUi\nimport Kestrix.Sarv\n"
                                           "Item { width: 390; height: 844; property string outside\n%1 }")
                                .arg(screen)
                                .toUtf8()),
             qPrintable(scene_->errors()));
    scene_->root()->setProperty("outside", text);
    outside_text::verifyShownAsItIs(scene_->root(), probe, text);
  }

  // The breach list's header reads whole on first display, in every language checked: the page
  // is laid out before it has its size, as a page the navigator makes is, with the breaches
  // known at once, and its header takes more lines once the list has its width (the Arabic
  // header's first line stood under the app bar until the list was reloaded).
  void breachListHeaderReadsWholeOnFirstDisplay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("unverified");
    for (const char* language : {"en", "ar", "de", "fr", "pl"}) {
      QTest::addRow("%s, an address to verify", language) << QString::fromLatin1(language) << true;
      QTest::addRow("%s, every address verified", language) << QString::fromLatin1(language) << false;
    }
  }
  void breachListHeaderReadsWholeOnFirstDisplay() {
    QFETCH(QString, language);
    QFETCH(bool, unverified);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, 34));
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead(QString(R"(
import QtQuick
import Kestrix.Sarv
BreachesPage {
    texts: l10n.texts
    verifiedBreachesCount: function() { return 1 }
    hasUnverifiedEmails: function() { return %1 }
    loadBreaches: function() { const b = %2; b.key = "a"; return [b] }
})").arg(unverified ? "true" : "false", QString::fromLatin1(kBreach))),
             qPrintable(scene.errors()));
    scene.window().resize(390, 844);
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    scene.root()->setSize(QSizeF(390, 844));
    scene.window().grabWindow();
    QQuickItem* list = scene.find(QStringLiteral("breachCards"));
    QQuickItem* header = scene.find(QStringLiteral("breachesHeader"));
    QVERIFY(!header->property("text").toString().isEmpty());
    QCOMPARE(header->mapToScene(QPointF()).y(), list->mapToScene(QPointF()).y() + 16);
  }

  // The pages that keep out of the phone's bottom safe area: the item that ends each lies
  // its own gap (and the screen's `bottomPadding`, where it adds that) above the inset, and
  // nothing but the page's background is drawn in the inset.
  void pagesKeepOutOfTheBottomInset_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<double>("gap");
    QTest::addColumn<bool>("addsBottomPadding");
    QTest::addColumn<double>("bottomInset");
    struct Page {
      const char* name;
      QString qml;
      QString lastItem;
      double gap;
      bool addsBottomPadding;
    };
    const QList<Page> pages{
        {"verification", "VerifySarvEmailPage { anchors.fill: parent; title: 'Verify your email'; texts: l10n.texts }",
         "resendButton", 0, true},
        {"breach result", "BreachesSarvEmailPage { anchors.fill: parent; "
                          "routeArguments: ({ texts: l10n.texts, types: ['password', 'phone'], count: 3 }) }",
         "reviewButton", 16, true},
        {"safe result", "SafeSarvEmailPage { anchors.fill: parent; texts: l10n.texts; email: 'jane@example.com' }",
         "scanAnotherButton", 16, true},
        {"instructions", "FutureStepsPage { anchors.fill: parent; title: 'Title'; subheader: 'How'; "
                         "steps: '1. a\\n2. b'; closingText: 'Done.' }",
         "futureStepsScroll", 0, false}};
    for (const double inset : {0.0, 34.0}) {
      for (const Page& page : pages) {
        QTest::addRow("%s, bottom inset %g", page.name, inset)
            << page.qml << page.lastItem << page.gap << page.addsBottomPadding << inset;
      }
    }
  }
  void pagesKeepOutOfTheBottomInset() {
    QFETCH(QString, page);
    QFETCH(QString, lastItem);
    QFETCH(double, gap);
    QFETCH(bool, addsBottomPadding);
    QFETCH(double, bottomInset);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, bottomInset));
    load("import QtQuick\nimport Kestrix.SharedUi\nimport Kestrix.Sarv\n"
         "GradientScaffold { width: 400; height: 800\n" + page + " }");
    const QRectF window(QPointF(), QSizeF(scene_->window().size()));
    QCOMPARE(window.size(), QSizeF(400, 800));
    QQuickItem* last = scene_->find(lastItem);
    QVERIFY(last && last->isVisible());
    // The layout values are this process's: bottomPadding is what it was at its first use.
    const double padding = addsBottomPadding ? bottomPadding() : 0.0;
    QCOMPARE(last->mapRectToScene(QRectF(0, 0, last->width(), last->height())).bottom(),
             window.height() - bottomInset - padding - gap);
    const QRectF inset(0, window.height() - bottomInset, window.width(), bottomInset);
    QList<std::pair<QQuickItem*, QRectF>> drawn;
    collectDrawn(scene_->root(), window, drawn);
    QStringList inInset;
    for (const auto& [item, shown] : drawn) {
      // The page's background covers the whole window.
      if (shown.intersects(inset) && shown != window) {
        inInset << QStringLiteral("%1 %2 at %3").arg(QString::fromLatin1(item->metaObject()->className()),
                                                      item->objectName()).arg(shown.bottom());
      }
    }
    QVERIFY2(inInset.isEmpty(), qPrintable(inInset.join(QStringLiteral("; "))));
  }

  // In selection mode the breach list reaches the screen's edge: at its end the last card,
  // with its chips and checkbox, stands above the part of the fix sheet that shows (every
  // breach chosen), or above the bottom inset (nothing chosen yet, no sheet).
  void breachListEndsAboveTheFixSheet_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<double>("bottomInset");
    for (const double inset : {0.0, 34.0}) {
      QTest::addRow("every breach chosen, bottom inset %g", inset) << 2 << inset;
      QTest::addRow("nothing chosen yet, bottom inset %g", inset) << 1 << inset;
    }
  }
  void breachListEndsAboveTheFixSheet() {
    QFETCH(int, answer);
    QFETCH(double, bottomInset);
    ScreenMetrics::instance().setSafeAreaInsets(QMarginsF(0, 59, 0, bottomInset));
    load(QString(R"(
import QtQuick
import Kestrix.Sarv
BreachesPage {
    width: 390; height: 844
    texts: l10n.texts
    loadBreaches: function() {
        const breaches = []
        for (let i = 0; i < 8; ++i) {
            const b = %1
            b.key = "breach" + i
            b.masked_card = "**** **** **** 4242"
            breaches.push(b)
        }
        return breaches
    }
})").arg(QString::fromLatin1(kBreach)));
    auto* cards = scene_->root()->property("cards").value<QObject*>();
    QTRY_COMPARE(cards->property("count").toInt(), 8);
    QVERIFY(QMetaObject::invokeMethod(cards, "answer", Q_ARG(int, answer)));
    QQuickItem* list = scene_->find("breachCards");
    QQuickItem* sheet = scene_->find("fixBreachesSheet");
    const double cover = answer == 2 ? 844 - sheet->height() : 844 - bottomInset;
    // The bottom bar folds away and the sheet slides in.
    QTRY_COMPARE(list->y() + list->height(), 844.0);
    QTRY_COMPARE(sheet->y(), answer == 2 ? cover : 844.0);
    // To the list's end as a finger takes it: the last row, then the end margin below it.
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    list->setProperty("contentY", list->property("originY").toReal() + list->property("contentHeight").toReal() +
                                      list->property("bottomMargin").toReal() - list->height());
    double lastCardBottom = 0;
    for (QQuickItem* card : visibleNamed(scene_->root(), "breachCardTouch")) {
      lastCardBottom = std::max(lastCardBottom, card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).bottom());
    }
    QVERIFY2(lastCardBottom <= cover, qPrintable(QStringLiteral("the last card ends at %1, covered from %2")
                                                     .arg(lastCardBottom)
                                                     .arg(cover)));
  }

  void tutorialFromAHelpButtonOffersOnlyLearnMore() {
    load(R"(
import QtQuick
import Kestrix.Sarv
RootTutorialPageDB { width: 390; height: 760; texts: l10n.texts; openFeaturePageButton: false })");
    QVERIFY(scene_->find("tutorialLearnMore")->isVisible());
    QVERIFY(!scene_->find("tutorialFinish")->isVisible());
    QMetaObject::invokeMethod(scene_->find("tutorialLearnMore"), "press");
    QTRY_VERIFY(scene_->find("tutorialButton"));
    QStringList names;
    for (const auto& event : analytics_->tracked()) names << event.name;
    QCOMPARE(names, (QStringList{"WhatsDataBreachMonitorShown", "WhatsDataBreachMonitorLearnMoreClick",
                                 "DataBreachMonitorTutorialStep1Shown"}));
  }

 private:
  void load(const QString& qml) {
    scene_ = std::make_unique<KitScene>();
    scene_->setContextProperty(QStringLiteral("l10n"), &localization_);
    QVERIFY2(scene_->create(qml.toUtf8()), qPrintable(scene_->errors()));
  }

  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
  std::shared_ptr<RecordingAnalyticsService> analytics_;
  std::unique_ptr<KitScene> scene_;
};

KESTRIX_GUI_TEST(TestSarvScreens)

}  // namespace tst_sarv_screens

#include "tst_sarv_screens.moc"
