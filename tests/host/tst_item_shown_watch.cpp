#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "host/item_shown_watch.h"
#include "runner/test_registry.h"

namespace tst_item_shown_watch {

using kestrix::host::ItemShownWatch;

namespace {

// The watched field sits in a panel that is transparent at first, and is itself hidden.
const QByteArray kScene = R"(
import QtQuick
Window {
  width: 200; height: 200; visible: true
  Rectangle {
    objectName: "panel"
    anchors.fill: parent
    opacity: 0
    Rectangle { objectName: "field"; width: 100; height: 40; visible: false }
  }
}
)";

}  // namespace

// The cold-start benchmark's clock stops at shown(): it must come after the swap of a frame
// that really draws the item, and only once.
class TestItemShownWatch : public QObject {
  Q_OBJECT

 private slots:
  void signalsOnceAfterTheFrameThatShowsTheItem() {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QVERIFY2(window, qPrintable(component.errorString()));
    auto* panel = window->findChild<QQuickItem*>(QStringLiteral("panel"));
    auto* field = window->findChild<QQuickItem*>(QStringLiteral("field"));
    QVERIFY(panel && field);
    const ItemShownWatch watch(*window, QStringLiteral("field"));
    QSignalSpy shown(&watch, &ItemShownWatch::shown);
    QSignalSpy swaps(window.get(), &QQuickWindow::frameSwapped);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Neither the hidden field nor the field in a transparent panel is shown.
    for (const auto& reveal : {std::function<void()>([] {}), std::function<void()>([field] { field->setVisible(true); })}) {
      reveal();
      const qsizetype before = swaps.count();
      window->update();
      QTRY_VERIFY(swaps.count() > before);
      QCoreApplication::processEvents();
      QCOMPARE(shown.count(), 0);
    }

    // Shown in the frame after the panel turns opaque, and said after that frame's swap.
    const qsizetype swapsBeforeShown = swaps.count();
    qsizetype swapsAtSignal = -1;
    connect(&watch, &ItemShownWatch::shown, this, [&] { swapsAtSignal = swaps.count(); });
    panel->setOpacity(1);
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(swapsAtSignal > swapsBeforeShown);

    // Later frames say nothing more.
    const qsizetype later = swaps.count();
    window->update();
    QTRY_VERIFY(swaps.count() > later);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 1);
  }
};

KESTRIX_GUI_TEST(TestItemShownWatch)

}  // namespace tst_item_shown_watch

#include "tst_item_shown_watch.moc"
