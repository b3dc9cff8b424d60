#include <QTest>
#include <algorithm>

#include "runner/test_registry.h"
#include "shared_ui/icons/material_icon_table.h"
#include "shared_ui/kit_scene.h"

namespace tst_kit_icon {

using namespace kestrix::shared_ui;

namespace {

// Icons that point along the line of text: arrows and chevrons, and the sign-in and
// sign-out icons (an arrow through a door).
bool pointsAlongTheLine(const QString& name) {
  return name.contains(QLatin1String("arrow")) || name.contains(QLatin1String("chevron")) ||
         name == QLatin1String("login") || name == QLatin1String("logout");
}

// Whether the item is drawn mirrored: its left edge lands right of its right edge.
bool drawnMirrored(const QQuickItem* item) {
  return item->mapToScene(QPointF(0, 0)).x() > item->mapToScene(QPointF(item->width(), 0)).x();
}

}  // namespace

class TestKitIcon : public QObject {
  Q_OBJECT

 private slots:
  // In a right-to-left layout every icon that points along the line is drawn mirrored,
  // wherever a screen puts it and without the screen asking; no other icon is, and nothing
  // is mirrored left to right.
  void iconsPointingAlongTheLineFollowTheTextDirection_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
  }
  void iconsPointingAlongTheLineFollowTheTextDirection() {
    QFETCH(bool, rightToLeft);
    QStringList codePoints;
    for (const MaterialIcon& icon : MaterialIconTable::entries()) codePoints << QString::number(icon.codePoint);
    KitScene scene(QStringLiteral(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    Flow {
        anchors.fill: parent
        Repeater { model: [%2]; KitIcon { objectName: "icon" + modelData; codePoint: modelData } }
        RoundIconButton { objectName: "roundButton"; codePoint: 0xF571 }
    }
}
)")
                       .arg(rightToLeft ? "true" : "false", codePoints.join(u','))
                       .toUtf8());
    QVERIFY2(scene.root(), qPrintable(scene.errors()));
    for (const MaterialIcon& icon : MaterialIconTable::entries()) {
      const QQuickItem* drawn = scene.find(QStringLiteral("icon%1").arg(icon.codePoint));
      QVERIFY(drawn);
      QVERIFY2(drawnMirrored(drawn) == (rightToLeft && pointsAlongTheLine(QString::fromLatin1(icon.name))),
               qPrintable(QStringLiteral("%1 (0x%2)").arg(QString::fromLatin1(icon.name)).arg(icon.codePoint, 0, 16)));
    }
    // An icon inside a kit button (the breach list's back arrow) as well.
    const QQuickItem* button = scene.find(QStringLiteral("roundButton"));
    const auto icons = button->findChildren<QQuickItem*>();
    const auto arrow = std::find_if(icons.begin(), icons.end(), [](const QQuickItem* item) {
      return item->inherits("QQuickText");
    });
    QVERIFY(arrow != icons.end());
    QCOMPARE(drawnMirrored(*arrow), rightToLeft);
  }
};

KESTRIX_GUI_TEST(TestKitIcon)

}  // namespace tst_kit_icon

#include "tst_kit_icon.moc"
