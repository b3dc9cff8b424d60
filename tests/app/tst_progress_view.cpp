/*
 * Checks that the progress page, loaded into a 390 x 844 scene under each of two themes, shows a
 * spinner of the kit's class with radius 24, in the colour that theme's scheme gives, centred in
 * the scene.
 */
#include <QTest>

#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"
#include "shared_ui/theme/kestrix_theme.h"
#include "shared_ui/theme/kestrix_theme_new.h"

namespace tst_progress_view {

using namespace kestrix::shared_ui;

// The first-screen flow's progress page: the kit's spinner, radius 24, in the primary
// container colour of the theme in force.
class TestProgressView : public QObject {
  Q_OBJECT

 private slots:
  void showsTheKitSpinnerInThePrimaryContainerColour_data() {
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("color");
    // Each row pairs the QML expression put in for %1 with the colour the same theme gives from
    // C++, so the page must follow whichever theme is in force rather than one fixed colour.
    QTest::newRow("application theme") << "KitThemes.light" << KestrixTheme::light().colorScheme.primaryContainer;
    QTest::newRow("newer theme") << "KitThemes.lightNew(390)"
                                 << KestrixThemeNew::lightNew(390).colorScheme.primaryContainer;
  }
  void showsTheKitSpinnerInThePrimaryContainerColour() {
    QFETCH(QString, theme);
    QFETCH(QColor, color);
    KitScene scene(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 390; height: 844
    KitTheme.theme: %1
    Loader { anchors.fill: parent; source: "qrc:/Kestrix/App/pages/ProgressView.qml" }
}
)").arg(theme).toUtf8());
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    QQuickItem* spinner = scene.find(QStringLiteral("progressIndicator"));
    QVERIFY(spinner);
    QVERIFY(QByteArray(spinner->metaObject()->className()).startsWith("ProgressWidget"));
    QCOMPARE(spinner->property("radius").toDouble(), 24.0);
    QCOMPARE(spinner->property("color").value<QColor>(), color);
    // Radius 24 puts the spinner's centre at its local (24, 24); in the 390 x 844 item that maps
    // to (390 / 2, 844 / 2) = (195, 422).
    QCOMPARE(spinner->mapToScene(QPointF(24, 24)), QPointF(195, 422));
  }
};

KESTRIX_GUI_TEST(TestProgressView)

}  // namespace tst_progress_view

#include "tst_progress_view.moc"
