#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "runner/test_registry.h"

namespace tst_welcome_animation {

// The welcome animation is played on the player's own frame timer, so the test follows it
// by grabbing frames until what it waits for shows up.
class TestWelcomeAnimation : public QObject {
  Q_OBJECT

 private slots:
  void theDotGrowsOverTheCoveredViewThenTheAnimationGoes() {
    // Larger than the composition (390 x 844) both ways: drawn at its own size, the animation
    // would leave the right and bottom edges of the view uncovered. One animation per
    // process: the player's shared render thread does not serve a second one after the first
    // has gone.
    const QSize viewSize(430, 932);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Kestrix/App/WelcomeAnimation.qml")));
    std::unique_ptr<QQuickItem> overlay(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(overlay, qPrintable(component.errorString()));
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(viewSize);
    overlay->setParentItem(window.contentItem());
    overlay->setSize(viewSize);
    window.show();

    QTRY_VERIFY(dotWidth(window.grabWindow()) > 0);
    const QImage first = window.grabWindow();
    // The white screen of the animation covers the whole view, the dot in its middle.
    for (const QPoint corner : {QPoint(0, 0), QPoint(viewSize.width() - 1, viewSize.height() - 1)}) {
      QCOMPARE(QColor(first.pixel(corner)), QColor(Qt::white));
    }
    QVERIFY(isTeal(first.pixel(viewSize.width() / 2, viewSize.height() / 2)));

    // The dot starts 24 points across (20 % of its 120) and grows to its full size, about 125
    // at these scales; a player stuck on the first frame never gets past 27.
    QTRY_VERIFY_WITH_TIMEOUT(dotWidth(window.grabWindow()) >= 100, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 60000);
    QCOMPARE(QColor(window.grabWindow().pixel(viewSize.width() / 2, viewSize.height() / 2)), QColor(Qt::black));
  }

 private:
  static bool isTeal(QRgb pixel) { return qRed(pixel) < 140 && qGreen(pixel) > 180 && qBlue(pixel) > 150; }

  // The width of the teal dot along the middle row of the view.
  static int dotWidth(const QImage& frame) {
    int width = 0;
    for (int x = 0; x < frame.width(); ++x) {
      if (isTeal(frame.pixel(x, frame.height() / 2))) ++width;
    }
    return width;
  }
};

KESTRIX_GUI_TEST(TestWelcomeAnimation)

}  // namespace tst_welcome_animation

#include "tst_welcome_animation.moc"
