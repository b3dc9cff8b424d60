/*
 * Tests the screen-unlock QML screens: the catcher tile (UnlockCatcherArea) and the history page
 * (ScreenUnlockPage). Each test builds a scene from inline QML, finds items by objectName and
 * checks their text, visibility, size or position. Most scenes get the English localization member
 * as the `l10n` context property, so the expected strings are English. The language test uses a
 * LanguageScene per language instead, and checks that no text is cut. The QML types are registered
 * once in initTestCase, before any test creates a scene.
 */
#include <QTest>

#include "kestrix_mobile/screen_unlock/register_screen_unlock_types.h"
#include "l10n/localization_scope.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/language_scene.h"
#include "shared_ui/texts_shown_whole.h"

namespace tst_screen_unlock_screens {

namespace {

// A null item yields "(missing)", so a failed lookup shows up as a text mismatch rather than a
// null dereference.
QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("(missing)"); }

// The items of `root`'s visual tree named `name`, in tree order.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> found;
  // The root is checked before its children and each child subtree is walked in turn, so the
  // result is in depth-first pre-order, matching tree order.
  if (root->objectName() == name) found << root;
  for (QQuickItem* child : root->childItems()) found += itemsNamed(child, name);
  return found;
}

}  // namespace

class TestScreenUnlockScreens : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls initTestCase once, before the first test function, so every scene's `import
  // Kestrix.ScreenUnlock` can resolve.
  void initTestCase() { kestrix::mobile::registerScreenUnlockTypes(); }

  // The tile in each of its states: its height, status, icon, and what its photo card says.
  void theTileFollowsTheCatcher_data() {
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("unreviewed");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("redIcon");
    QTest::addColumn<QString>("cardTitle");  // empty: no photo card
    QTest::addColumn<QString>("cardLine");
    // Height is 48 with no card, 93 when off with photos and 120 when armed. The icon is red only
    // when unreviewed > 0. For example, in "off, one new of three" (3 photos, 1 unreviewed) the
    // icon is red and the line is the singular "NEW RECORD".
    QTest::newRow("off, no photo") << false << 0 << 0 << 48 << "is off" << false << "" << "";
    QTest::newRow("off, one reviewed") << false << 1 << 0 << 93 << "is off" << false << "Photos" << "1 RECORD";
    QTest::newRow("off, three reviewed") << false << 3 << 0 << 93 << "is off" << false << "Photos" << "3 RECORDS";
    QTest::newRow("off, two new") << false << 2 << 2 << 93 << "is off" << true << "Photos" << "NEW RECORDS";
    QTest::newRow("off, one new of three") << false << 3 << 1 << 93 << "is off" << true << "Photos" << "NEW RECORD";
    QTest::newRow("on, no photo") << true << 0 << 0 << 120 << "is on" << false << "No photos" << "NO INTRUDERS CAUGHT";
    QTest::newRow("on, one reviewed") << true << 1 << 0 << 120 << "is on" << false << "Photos" << "1 RECORD";
  }
  void theTileFollowsTheCatcher() {
    QFETCH(bool, armed);
    QFETCH(int, photos);
    QFETCH(int, unreviewed);
    QFETCH(int, height);
    QFETCH(QString, status);
    QFETCH(bool, redIcon);
    QFETCH(QString, cardTitle);
    QFETCH(QString, cardLine);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // The three args fill %1 to %3 in order; `armed` is turned into a QML boolean literal. On
    // failure, VERIFY2 reports the scene's errors.
    QVERIFY2(scene.create(QStringLiteral("import QtQuick\nimport Kestrix.ScreenUnlock\n"
                                         "UnlockCatcherArea { width: 358; texts: l10n.texts; armed: %1; photosCount: %2; "
                                         "unreviewedCount: %3 }")
                              .arg(armed ? "true" : "false")
                              .arg(photos)
                              .arg(unreviewed)
                              .toUtf8()),
             qPrintable(scene.errors()));
    // QTRY_COMPARE polls until the height matches or times out, so a height that is reached only
    // after layout still passes.
    QTRY_COMPARE(scene.root()->height(), qreal(height));
    QCOMPARE(textOf(scene.find<QQuickItem>("unlockCatcherStatus")), status);
    QCOMPARE(scene.find<QQuickItem>("unlockCatcherIcon")->property("source").toUrl().fileName(),
             redIcon ? QStringLiteral("unlock_catcher_red.png") : QStringLiteral("unlock_catcher_blue.png"));
    QCOMPARE(scene.find<QQuickItem>("screenUnlockManual")->isVisible(), armed);
    // The instruction animation runs while its card shows, and only then.
    QObject* cycle = scene.root()->findChild<QObject*>(QStringLiteral("screenUnlockAnimationCycle"));
    QVERIFY(cycle);
    QTRY_COMPARE(cycle->property("running").toBool(), armed);
    // The card to check depends on `armed`, and it must be visible exactly when the row expects a
    // title.
    auto* card = scene.find<QQuickItem>(armed ? "screenUnlockPhotosOn" : "screenUnlockPhotosOff");
    QCOMPARE(card->isVisible(), !cardTitle.isEmpty());
    // Title and subtitle are compared only for rows that expect a card.
    if (cardTitle.isEmpty()) return;
    QCOMPARE(textOf(scene.find<QQuickItem>("screenUnlockPhotosTitle")), cardTitle);
    QCOMPARE(textOf(scene.find<QQuickItem>("screenUnlockPhotosSubtitle")), cardLine);
  }

  // In every language each text of the tile is shown whole on a phone 390 wide: the
  // instruction beside its animation, the photo card's lines, and the status line saying
  // that the phone has no front camera.
  void tileTextsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("height");
    // Eight languages times five states gives 40 rows.
    for (const char* language : {"en", "ar", "de", "es", "fr", "it", "pl", "pt"}) {
      // `state` is a QML property-assignment fragment that is inserted verbatim at %1 inside the
      // object body.
      QTest::addRow("%s, armed", language) << QString::fromLatin1(language) << "armed: true" << 120;
      QTest::addRow("%s, armed with a new photo", language)
          << QString::fromLatin1(language) << "armed: true; photosCount: 1; unreviewedCount: 1" << 120;
      QTest::addRow("%s, armed with new photos", language)
          << QString::fromLatin1(language) << "armed: true; photosCount: 2; unreviewedCount: 2" << 120;
      QTest::addRow("%s, armed with photos seen", language)
          << QString::fromLatin1(language) << "armed: true; photosCount: 13" << 120;
      // Without a front camera the tile keeps the 48 height of the photo-less tile; the other
      // states expect 120.
      QTest::addRow("%s, no front camera", language) << QString::fromLatin1(language) << "noFrontCamera: true" << 48;
    }
  }
  void tileTextsInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, state);
    QFETCH(int, height);
    LanguageScene scene(language);
    QVERIFY2(scene.createAsRead(QStringLiteral("import QtQuick\nimport Kestrix.ScreenUnlock\n"
                                               "UnlockCatcherArea { width: 358; texts: l10n.texts; %1 }")
                                    .arg(state)),
             qPrintable(scene.errors()));
    QTRY_COMPARE(scene.root()->height(), qreal(height));
    // Any cut texts are joined with "; " into the failure message, so one failure lists every
    // offender.
    const QStringList cut = textsNotShownWhole(scene.root());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
  }

  // While the catcher takes its photo the history page is plain white; otherwise it shows
  // the grid (awaiting review blurred) or the no-photos picture.
  void theHistoryPageShowsPhotosOrWhite() {
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // Only the first picture is unreviewed, so the first blur must be visible and the second
    // hidden.
    QVERIFY2(scene.create(R"(
import QtQuick
import Kestrix.ScreenUnlock
ScreenUnlockPage {
    width: 390; height: 844
    texts: l10n.texts
    pictures: [{ path: "/p/2024-03-05 14:07:09", url: "", dateTime: "2024/03/05, 14:07:09", age: "5 minutes ago", unreviewed: true },
               { path: "/p/2024-03-04 09:00:00", url: "", dateTime: "2024/03/04, 09:00:00", age: "1 day ago", unreviewed: false }]
}
)"),
             qPrintable(scene.errors()));
    QCOMPARE(textOf(scene.find<QQuickItem>("appBarTitle")), QStringLiteral("Unlock history"));
    const QList<QQuickItem*> blurs = itemsNamed(scene.root(), QStringLiteral("unlockImageBlur"));
    // itemsNamed finds every delegate's blur; a plain find would give one item only.
    QCOMPARE(blurs.size(), 2);
    QVERIFY(blurs.at(0)->isVisible());
    QVERIFY(!blurs.at(1)->isVisible());
    // In white-screen mode the grid is hidden and the page colour is white.
    scene.root()->setProperty("whiteScreen", true);
    QVERIFY(!scene.find<QQuickItem>("unlockImagesGrid")->isVisible());
    QCOMPARE(scene.root()->property("color").value<QColor>(), QColor(Qt::white));
    scene.root()->setProperty("whiteScreen", false);
    // Setting an empty list switches the title to "No photos" and hides the grid.
    scene.root()->setProperty("pictures", QVariantList());
    QCOMPARE(textOf(scene.find<QQuickItem>("appBarTitle")), QStringLiteral("No photos"));
    QVERIFY(!scene.find<QQuickItem>("unlockImagesGrid")->isVisible());
  }

  // The grid fills its rows from the start of the line: the first photo stands at the left,
  // in a mirrored (Arabic) layout at the right, also when it is the only one.
  void theFirstPhotoStandsAtTheStartOfTheLine_data() {
    QTest::addColumn<int>("photos");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QList<qreal>>("tileLefts");
    // Tiles of (390 - 48) / 2 = 171, 16 apart, the grid centred on the page.
    QTest::newRow("one photo") << 1 << false << QList<qreal>{16};
    // The second tile's left is 16 + 171 + 16 = 203.
    QTest::newRow("two photos") << 2 << false << QList<qreal>{16, 203};
    // Mirrored, a lone photo sits in the right column at 203, not at 16.
    QTest::newRow("one photo, mirrored") << 1 << true << QList<qreal>{203};
    QTest::newRow("two photos, mirrored") << 2 << true << QList<qreal>{203, 16};
    // The third photo wraps to a second row and, mirrored, again starts at the right, at 203.
    QTest::newRow("three photos, mirrored") << 3 << true << QList<qreal>{203, 16, 203};
  }
  void theFirstPhotoStandsAtTheStartOfTheLine() {
    QFETCH(int, photos);
    QFETCH(bool, mirrored);
    QFETCH(QList<qreal>, tileLefts);
    KitScene scene;
    scene.setContextProperty(QStringLiteral("l10n"), &localization_);
    // The JavaScript builds `photos` entries whose path differs by index, with every entry marked
    // reviewed. %1 and %2 are filled by the two args in order.
    QVERIFY2(scene.create(QStringLiteral(R"(
import QtQuick
import Kestrix.ScreenUnlock
ScreenUnlockPage {
    width: 390; height: 844
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    texts: l10n.texts
    pictures: Array.from({ length: %2 }, function(_, i) {
        return { path: "/p/2024-03-0" + (5 - i) + " 14:07:09", url: "", dateTime: "", age: "", unreviewed: false } })
}
)")
                              .arg(mirrored ? "true" : "false")
                              .arg(photos)
                              .toUtf8()),
             qPrintable(scene.errors()));
    QList<qreal> lefts;
    for (const QQuickItem* tile : itemsNamed(scene.root(), QStringLiteral("unlockImageTile"))) {
      // mapToScene gives each tile's left in scene coordinates, so the grid's centring offset is
      // part of the compared value.
      lefts << tile->mapToScene(QPointF(0, 0)).x();
    }
    QCOMPARE(lefts, tileLefts);
  }

 private:
  // English localization, shared by every scene that sets the `l10n` context property.
  kestrix::l10n::LocalizationScope localization_{QStringLiteral("en")};
};

KESTRIX_GUI_TEST(TestScreenUnlockScreens)

}  // namespace tst_screen_unlock_screens

#include "tst_screen_unlock_screens.moc"
