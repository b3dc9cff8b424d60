/*
 * Tests the QML markdown views inside a KitScene: StepsWidget's cards and step numbers,
 * CustomMarkdownWidget's plain list markers and where they stand, paragraph spacing, link taps,
 * and FutureStepsPage's pull-down colour and clear top under a safe-area inset. Items are found by
 * object name with findAll, which keeps only visible items, so hidden ones are not counted. Tests
 * that measure geometry show the window and wait until it is exposed first, so layout has run;
 * tests that only count items read them straight after create(). Markdown is put into the QML as a
 * JSON string literal, so quotes, newlines and non-ASCII characters survive.
 */
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMarginsF>
#include <QScopeGuard>
#include <QTest>

#include "platform/navigation/screen_metrics.h"
#include "platform/url_launcher/recording_url_launcher.h"
#include "runner/test_registry.h"
#include "shared_ui/markdown/url_opener.h"
#include "shared_ui/kit_scene.h"

namespace tst_markdown_views {

namespace {

// Depth-first, with each item before its children, so results follow document order and texts[i]
// pairs with markers[i]. A hidden match is left out, but its children are still searched.
QList<QQuickItem*> findAll(QQuickItem* root, const QString& objectName) {
  QList<QQuickItem*> found;
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == objectName && child->isVisible()) found << child;
    found << findAll(child, objectName);
  }
  return found;
}

QStringList texts(const QList<QQuickItem*>& items) {
  QStringList result;
  // An item without a "text" property gives an empty string.
  for (QQuickItem* item : items) result << item->property("text").toString();
  return result;
}

QByteArray stepsScene(const QString& markdown) {
  // QJsonArray{markdown} serialises as ["..."]; mid(1).chopped(1) strips the brackets and leaves a
  // quoted, escaped JavaScript string literal. "opener" is a context property, so callers must set
  // it before create().
  return QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    StepsWidget { objectName: "steps"; width: 360; text: %1; urlOpener: opener }
}
)").arg(QString::fromUtf8(QJsonDocument(QJsonArray{markdown}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)).toUtf8();
}

}  // namespace

class TestMarkdownViews : public QObject {
  Q_OBJECT

 private slots:
  void listsBecomeCards_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("two numbered steps") << "1. Open **Settings**\n2. Tap **General**" << 2 << QStringList{"1", "2"};
    QTest::newRow("numbered from 3") << "3. a\n4. b\n5. c" << 3 << QStringList{"3", "4", "5"};
    QTest::newRow("bullets carry no numbers") << "- a\n- b" << 2 << QStringList{};
    // Nested entries become cards of their own: one outer card plus two inner ones, numbered from
    // 1 again.
    QTest::newRow("nested list inside a card") << "1. outer\n   1. inner\n   2. more" << 3
                                               << QStringList{"1", "1", "2"};
    // An empty text yields no blocks, so there are no cards and no numbers.
    QTest::newRow("empty text") << "" << 0 << QStringList{};
  }

  void listsBecomeCards() {
    QFETCH(QString, markdown);
    QFETCH(int, cards);
    QFETCH(QStringList, numbers);
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    // The context property has to exist before create(), or the urlOpener binding would not
    // resolve.
    scene.setContextProperty(QStringLiteral("opener"), &opener);
    QVERIFY2(scene.create(stepsScene(markdown)), qPrintable(scene.errors()));
    // Visible cards only, so each list entry must produce exactly one shown card.
    QCOMPARE(findAll(scene.root(), QStringLiteral("markdownCard")).size(), cards);
    QCOMPARE(texts(findAll(scene.root(), QStringLiteral("stepNumberText"))), numbers);
  }

  void bulletTextStartsWhereTheNumberWouldBegin() {
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("opener"), &opener);
    QVERIFY2(scene.create(stepsScene(QStringLiteral("- bullet"))), qPrintable(scene.errors()));
    // Positions are meaningful only after the window is shown and laid out, hence the wait for
    // exposure.
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    const auto cards = findAll(scene.root(), QStringLiteral("markdownCard"));
    const auto text = findAll(scene.root(), QStringLiteral("markdownText"));
    QCOMPARE(cards.size(), 1);
    QCOMPARE(text.size(), 1);
    // Card padding 16, no number (zero width), gap 16.
    QCOMPARE(text[0]->mapToItem(cards[0], QPointF(0, 0)).x(), 32.0);
  }

  // Plain list markers are set in the paragraphs' font and stand at the reading start:
  // left of the entry's text, right of it under LayoutMirroring.
  void plainListMarkersFollowTheParagraphs_data() {
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("numbered") << "1. first\n2. second" << false;
    QTest::newRow("numbered, mirrored") << "1. first\n2. second" << true;
    QTest::newRow("bullets, mirrored") << "- first\n- second" << true;
  }

  void plainListMarkersFollowTheParagraphs() {
    QFETCH(QString, markdown);
    QFETCH(bool, mirrored);
    KitScene scene;
    // %1 switches mirroring for the whole tree through childrenInherit; %2 is the JSON-quoted
    // markdown.
    const bool created = scene.create(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    CustomMarkdownWidget { width: 360; text: %2; paragraphStyle: TextStyles.getDark(16) }
}
)").arg(mirrored ? "true" : "false",
        QString::fromUtf8(QJsonDocument(QJsonArray{markdown}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))
                                          .toUtf8());
    QVERIFY2(created, qPrintable(scene.errors()));
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    const auto markers = findAll(scene.root(), QStringLiteral("markdownListMarker"));
    const auto texts = findAll(scene.root(), QStringLiteral("markdownText"));
    QCOMPARE(markers.size(), 2);
    QCOMPARE(texts.size(), 2);
    for (qsizetype i = 0; i < markers.size(); ++i) {
      // Only family and pixel size are compared: the marker must match the paragraph's typeface
      // and size, not every font attribute.
      const QFont markerFont = markers[i]->property("font").value<QFont>();
      const QFont bodyFont = texts[i]->property("font").value<QFont>();
      QCOMPARE(markerFont.family(), bodyFont.family());
      QCOMPARE(markerFont.pixelSize(), bodyFont.pixelSize());
      const QRectF marker = markers[i]->mapRectToScene(QRectF(0, 0, markers[i]->width(), markers[i]->height()));
      const qreal textLeft = texts[i]->mapToScene(QPointF(0, 0)).x();
      const qreal textRight = textLeft + texts[i]->width();
      if (mirrored) {
        // Mirrored, the marker starts at or after the text's right edge, with half a point allowed
        // for rounding.
        QVERIFY2(marker.left() >= textRight - 0.5, qPrintable(QStringLiteral("marker at %1, text ends at %2").arg(marker.left()).arg(textRight)));
        // It must also stay inside the 360-wide widget, which sits at scene x 0.
        QVERIFY(marker.right() <= 360.5);
      } else {
        QVERIFY(marker.right() <= textLeft + 0.5);
        // Unmirrored, the marker is flush with the widget's left edge and ends before the text
        // begins.
        QCOMPARE(marker.left(), 0.0);
      }
    }
  }

  // An entry of several lines keeps its number or marker beside its first line, in plain
  // lists (same baseline) and in the step cards (the disc centred on that line).
  void markersStandBesideTheFirstLine_data() {
    QTest::addColumn<bool>("cards");
    QTest::newRow("plain list") << false;
    QTest::newRow("step cards") << true;
  }
  void markersStandBesideTheFirstLine() {
    QFETCH(bool, cards);
    // In the plain list the second entry's inline picture makes its line taller than the marker's.
    const QString markdown = QStringLiteral(
        "1. Open Settings, then scroll down until you find the app, tap it and look at every permission it "
        "has been given over the years\n2. Open %1**Settings**")
                                 .arg(cards ? QString() : QStringLiteral("![drawing](assets/icons/ios/settings.png) "));
    KitScene scene;
    const QString view = cards ? QStringLiteral("StepsWidget") : QStringLiteral("CustomMarkdownWidget");
    const bool created = scene.create(
        QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    %1 { width: 300; text: %2; paragraphStyle: TextStyles.getDark(16); lineHeight: 1.2; imageHeight: 28 }
}
)")
            .arg(view, QString::fromUtf8(QJsonDocument(QJsonArray{markdown}).toJson(QJsonDocument::Compact))
                           .mid(1)
                           .chopped(1))
            .toUtf8());
    QVERIFY2(created, qPrintable(scene.errors()));
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    const auto texts = findAll(scene.root(), QStringLiteral("markdownText"));
    QCOMPARE(texts.size(), 2);
    // At least three lines are needed, so a marker aligned to the whole paragraph's middle would
    // fail the first-line checks below.
    QVERIFY(texts[0]->property("lineCount").toInt() >= 3);
    const auto markers = findAll(scene.root(), cards ? QStringLiteral("stepNumberText") : QStringLiteral("markdownListMarker"));
    QCOMPARE(markers.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
      const qreal textTop = texts[i]->mapToScene(QPointF(0, 0)).y();
      // The first line's height is taken as the average line height; in the cards case neither
      // entry has a picture, so the lines are of one height.
      const qreal firstLine = texts[i]->property("contentHeight").toReal() / texts[i]->property("lineCount").toInt();
      if (cards) {
        // The number text sits in its disc, so the disc's vertical middle is compared with the
        // first line's middle, within 2 points.
        const QQuickItem* disc = markers[i]->parentItem();
        const qreal discMiddle = disc->mapToScene(QPointF(0, disc->height() / 2)).y();
        QVERIFY2(qAbs(discMiddle - (textTop + firstLine / 2)) <= 2.0,
                 qPrintable(QStringLiteral("disc middle %1, first line %2 to %3").arg(discMiddle).arg(textTop).arg(textTop + firstLine)));
      } else {
        // In plain lists the baselines of the marker and the text must match within half a point,
        // even when the picture makes the text's line taller.
        const qreal markerBaseline = markers[i]->mapToScene(QPointF(0, markers[i]->baselineOffset())).y();
        const qreal textBaseline = texts[i]->mapToScene(QPointF(0, texts[i]->baselineOffset())).y();
        QVERIFY2(qAbs(markerBaseline - textBaseline) <= 0.5,
                 qPrintable(QStringLiteral("marker baseline %1, text %2").arg(markerBaseline).arg(textBaseline)));
      }
    }
  }

  void paragraphsAreSeparatedByBothMargins() {
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("opener"), &opener);
    QVERIFY2(scene.create(stepsScene(QStringLiteral("one\n\ntwo"))), qPrintable(scene.errors()));
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    const auto paragraphs = findAll(scene.root(), QStringLiteral("markdownText"));
    QCOMPARE(paragraphs.size(), 2);
    const QPointF first = paragraphs[0]->mapToScene(QPointF(0, paragraphs[0]->height()));
    const QPointF second = paragraphs[1]->mapToScene(QPointF(0, 0));
    // Measured from the first paragraph's bottom to the second's top, so the paragraphs' own
    // heights do not count.
    QCOMPARE(second.y() - first.y(), 16.0);
  }

  void tappedLinkGoesToTheOpener() {
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("opener"), &opener);
    QVERIFY2(scene.create(stepsScene(QStringLiteral("[Open help](https://example.com/help)"))), qPrintable(scene.errors()));
    scene.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
    auto text = findAll(scene.root(), QStringLiteral("markdownText"));
    QCOMPARE(text.size(), 1);
    // 10 points in from the left, at mid-height, lands on the link text, which starts at the
    // paragraph's left edge.
    const QPointF inside = text[0]->mapToScene(QPointF(10, text[0]->height() / 2));
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, inside.toPoint());
    QCOMPARE(launcher.opens(), QList<QUrl>{QUrl(QStringLiteral("https://example.com/help"))});
  }

  void futureStepsPageShowsPurpleWhenPulledDown() {
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    QVERIFY(showFutureStepsPage(scene, opener));
    auto* scroll = scene.find(QStringLiteral("futureStepsScroll"));
    QVERIFY(scroll);
    QCOMPARE(findAll(scene.root(), QStringLiteral("markdownCard")).size(), 2);
    // A negative contentY pulls the list past its top, showing what lies behind it; the pixel at
    // (200, 150) must be the purple.
    scroll->setProperty("contentY", -300.0);
    const QImage frame = scene.window().grabWindow();
    // rgb() leaves out alpha, so only the colour is compared.
    QCOMPARE(frame.pixelColor(200, 150).rgb(), QColor(0x48, 0x3F, 0xDD).rgb());
  }

  // On a phone with a top inset the steps page's content scrolls below the app bar, cut off at
  // its lower edge: nothing of it shows in the inset (the status bar) or in the bar's row,
  // beside the back arrow, however far it has scrolled. The bar still tints over the first 60
  // points of scrolling from the list's start.
  void futureStepsPageKeepsItsTopClear_data() {
    QTest::addColumn<double>("scrolled");
    QTest::addColumn<double>("barOpacity");
    QTest::newRow("scrolled 30") << 30.0 << 0.5;
    // The bar's tint follows the first 60 points of scrolling, so 30 points give half opacity and
    // 60 points give full opacity.
    QTest::newRow("scrolled 60") << 60.0 << 1.0;
  }
  void futureStepsPageKeepsItsTopClear() {
    QFETCH(double, scrolled);
    QFETCH(double, barOpacity);
    auto& metrics = kestrix::platform::ScreenMetrics::instance();
    const QMarginsF insets = metrics.safeAreaInsets();
    // ScreenMetrics is one shared instance, so the guard restores the earlier insets on every
    // exit, including a failed QVERIFY that returns early.
    const auto restore = qScopeGuard([&metrics, insets] { metrics.setSafeAreaInsets(insets); });
    // The top inset is 59 and the bottom 34, as on a phone with a status bar and a home bar.
    metrics.setSafeAreaInsets(QMarginsF(0, 59, 0, 34));
    kestrix::platform::RecordingUrlLauncher launcher;
    kestrix::shared_ui::UrlOpener opener(launcher);
    KitScene scene;
    QVERIFY(showFutureStepsPage(scene, opener));
    auto* scroll = scene.find(QStringLiteral("futureStepsScroll"));
    // The list starts at originY minus the top margin, so contentY = start + scrolled is exactly
    // `scrolled` points into the content.
    const double start = scroll->property("originY").toDouble() - scroll->property("topMargin").toDouble();
    scroll->setProperty("contentY", start + scrolled);
    const double opacity = scene.find(QStringLiteral("animatedAppBar"))->property("backgroundColor").value<QColor>().alphaF();
    QVERIFY2(qAbs(opacity - barOpacity) < 0.01, qPrintable(QString::number(opacity)));
    // Each row of the bar is of one colour: the purple behind the page, under the bar's tint.
    const QImage frame = scene.window().grabWindow();
    const int barBottom = qRound(scene.find(QStringLiteral("animatedAppBar"))->height());
    // A bar shorter than 56 points would leave little of its row to check, so this guards the loop
    // below.
    QVERIFY(barBottom >= 56);
    for (int y = 0; y < barBottom; ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        // Each pixel is compared with the first pixel of its row, so any content drawn in the
        // inset or in the bar's row makes a row uneven.
        QVERIFY2(frame.pixelColor(x, y) == frame.pixelColor(0, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    }
  }

 private:
  // Shows a steps page of two steps, 400 x 800, in `scene`.
  static bool showFutureStepsPage(KitScene& scene, kestrix::shared_ui::UrlOpener& opener) {
    // Set before create() so that `urlOpener: opener` resolves.
    scene.setContextProperty(QStringLiteral("opener"), &opener);
    const bool created = scene.create(R"(
import QtQuick
import Kestrix.SharedUi
FutureStepsPage {
    width: 400; height: 800
    title: "Update your iOS system"; description: "Updates fix security flaws."
    subheader: "How"; steps: "1. Open **Settings**\n2. Tap **General**"; closingText: "Done."
    urlOpener: opener
}
)");
    // The bool returned carries no reason, so the component errors are logged here.
    if (!created) qWarning("%s", qPrintable(scene.errors()));
    scene.window().show();
    // False when creation failed or the window was never exposed; geometry read after that would
    // be meaningless.
    return created && QTest::qWaitForWindowExposed(&scene.window());
  }
};

KESTRIX_GUI_TEST(TestMarkdownViews)

}  // namespace tst_markdown_views

#include "tst_markdown_views.moc"
