#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QSignalSpy>
#include <QTest>

#include "platform/navigation/after_first_frame.h"
#include "runner/test_registry.h"

namespace tst_after_first_frame {

using kestrix::platform::afterFirstFrame;

// Work put after the first frame runs once that frame is on screen, whether the item had its
// window when asked or gets it later, and never for an item that went first.
class TestAfterFirstFrame : public QObject {
  Q_OBJECT

 private slots:
  void runsOnceTheWindowHasShownAFrame_data() {
    QTest::addColumn<bool>("inWindowFirst");
    QTest::newRow("item already in its window") << true;
    QTest::newRow("item put in its window later") << false;
  }

  void runsOnceTheWindowHasShownAFrame() {
    QFETCH(bool, inWindowFirst);
    QQuickView view;
    view.resize(100, 100);
    auto* item = new QQuickItem;
    if (inWindowFirst) item->setParentItem(view.contentItem());
    int runs = 0;
    bool framedBefore = false;
    QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
    afterFirstFrame(*item, [&] {
      ++runs;
      framedBefore = !frames.isEmpty();
    });
    if (!inWindowFirst) item->setParentItem(view.contentItem());
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);  // nothing is on screen yet
    view.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(framedBefore);
    view.update();
    QVERIFY(frames.wait(2000));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
    delete item;
  }

  void nothingRunsForAnItemThatWent() {
    QQuickView view;
    view.resize(100, 100);
    auto* item = new QQuickItem;
    item->setParentItem(view.contentItem());
    bool ran = false;
    afterFirstFrame(*item, [&] { ran = true; });
    delete item;
    QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
    view.show();
    QVERIFY(frames.wait(2000));
    QCoreApplication::processEvents();
    QVERIFY(!ran);
  }
};

KESTRIX_GUI_TEST(TestAfterFirstFrame)

}  // namespace tst_after_first_frame

#include "tst_after_first_frame.moc"
