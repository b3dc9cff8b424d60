/*
 * Tests for the shared `Video` QML item, each run against a fake player factory exposed to the
 * scene as `fakePlayers`. Each test builds a small scene with a `Video` item, then drives the fake
 * player's `ready()` or `fail()`. It then checks which child is shown (`videoSpinner`,
 * `videoFrame` or `videoFailure`) and the height the item takes at a width of 320.
 */
#include <QRegularExpression>
#include <QTest>

#include "fake_video_player.h"
#include "runner/test_registry.h"
#include "shared_ui/kit_scene.h"

namespace tst_video_widget {

class TestVideoWidget : public QObject {
  Q_OBJECT

 private slots:
  // While the player is not ready the item is 300 high at width 320; once ready it becomes 180,
  // which is 320 × 9 / 16. `readyCount` checks that `onInitialized` fires exactly once.
  void spinnerUntilReadyThenTheVideoAtItsAspectRatio() {
    FakeVideoPlayerFactory factory;
    KitScene scene;
    scene.setContextProperty(QStringLiteral("fakePlayers"), &factory);
    const bool created = scene.create(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    property int readyCount: 0
    Video {
        objectName: "video"; width: 320
        networkUrl: "%1"; looping: true
        playerFactory: fakePlayers
        onInitialized: readyCount += 1
    }
}
)").arg(QStringLiteral("https://cdn.example.com/alarm.mp4")).toUtf8());
    QVERIFY2(created, qPrintable(scene.errors()));
    auto* video = scene.find(QStringLiteral("video"));
    QVERIFY(video);
    // Creating the item must ask the factory for exactly one player.
    QCOMPARE(factory.players.size(), size_t(1));
    QVERIFY(scene.find(QStringLiteral("videoSpinner"))->isVisible());
    QVERIFY(!scene.find(QStringLiteral("videoFrame"))->isVisible());
    QCOMPARE(video->height(), 300.0);

    // `last()` is the player the factory handed to this item; `ready()` starts the switch from
    // spinner to frame.
    factory.last().ready();
    // The switch can come after the call returns, so `QTRY_VERIFY` spins the event loop until the
    // frame shows or the timeout ends.
    QTRY_VERIFY(scene.find(QStringLiteral("videoFrame"))->isVisible());
    QVERIFY(!scene.find(QStringLiteral("videoSpinner"))->isVisible());
    QCOMPARE(video->height(), 180.0);
    QCOMPARE(scene.root()->property("readyCount").toInt(), 1);
    // The player's log must record a `play` of the URL's file name, since `looping` is set and the
    // item starts playback itself once ready.
    QVERIFY(factory.log.contains(QStringLiteral("play alarm.mp4")));
  }

  // A video the player refuses stops spinning and shows that it cannot be played.
  void aVideoThatCannotPlayShowsSo() {
    FakeVideoPlayerFactory factory;
    KitScene scene;
    scene.setContextProperty(QStringLiteral("fakePlayers"), &factory);
    const bool created = scene.create(QString::fromUtf8(R"(
import QtQuick
import Kestrix.SharedUi
Item {
    width: 400; height: 800
    Video { objectName: "video"; width: 320; networkUrl: "%1"; playerFactory: fakePlayers }
}
)").arg(QStringLiteral("https://cdn.example.com/broken.mp4")).toUtf8());
    QVERIFY2(created, qPrintable(scene.errors()));
    // This must be registered before `fail()`: the row then fails unless that warning is printed,
    // and the warning is kept out of the output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The video could not be initialised:")));
    factory.last().fail();
    QTRY_VERIFY(scene.find(QStringLiteral("videoFailure"))->isVisible());
    QVERIFY(!scene.find(QStringLiteral("videoSpinner"))->isVisible());
    QVERIFY(!scene.find(QStringLiteral("videoFrame"))->isVisible());
    // On failure the item keeps the 300 height it had while loading, not a video-derived one.
    QCOMPARE(scene.find(QStringLiteral("video"))->height(), 300.0);
  }
};

KESTRIX_GUI_TEST(TestVideoWidget)

}  // namespace tst_video_widget

#include "tst_video_widget.moc"
