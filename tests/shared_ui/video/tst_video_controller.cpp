/*
 * Checks how VideoController turns its sources into players made by FakeVideoPlayerFactory, and
 * when they become current. A network address or a PendingFilePath makes the controller ask the
 * factory for a player and await its initialisation. Once initialised, the player gets looping and
 * play, and the aspect ratio and frames come from it. Tests choose when initialisation ends
 * through ready() and fail(), and when a path arrives through a CompletionSignal gate. The
 * factory's shared log then shows the order of creations, disposals and plays. Replacing a source,
 * destroying the controller and refused or missing sources are each checked for what reaches the
 * players.
 */
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/async/completion_signal.h"
#include <memory>
#include <stdexcept>

#include "fake_video_player.h"
#include "runner/test_registry.h"
#include "shared_ui/video/pending_file_path.h"
#include "shared_ui/video/video_controller.h"

namespace tst_video_controller {

using kestrix::shared_ui::PendingFilePath;
using kestrix::shared_ui::VideoController;

namespace {

// The path is delivered only after the gate completes, so a test can replace the source while the
// path is still pending.
QCoro::Task<QString> pathWhen(kestrix::platform::CompletionSignal* gate, QString path) {
  co_await qCoro(gate, &kestrix::platform::CompletionSignal::completed);
  co_return path;
}

// A file path that cannot be had: no network and no stored copy.
QCoro::Task<QString> noCopy() {
  // The co_return makes this a coroutine, so the exception reaches whoever awaits the task, not
  // the caller.
  throw std::runtime_error("no stored copy");
  co_return QString();
}

}  // namespace

class TestVideoController : public QObject {
  Q_OBJECT

 private slots:
  void networkVideoPlaysOnceReady() {
    FakeVideoPlayerFactory factory;
    VideoController video;
    QSignalSpy ready(&video, &VideoController::videoInitialized);
    video.setPlayerFactory(&factory);
    // Looping set before any source still reaches the player, as "loop alarm.mp4 1" before "play".
    video.setLooping(true);
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/alarm.mp4"));
    // The player is requested at once, but nothing plays until the player reports ready.
    QCOMPARE(factory.log, QStringList{"create https://cdn.example.com/alarm.mp4"});
    QVERIFY(!video.isInitialized());
    factory.last().ready();
    QTRY_VERIFY(video.isInitialized());
    QCOMPARE(ready.count(), 1);
    // The ratio comes from the fake's 1920x1080 size, about 1.778.
    QCOMPARE(video.aspectRatio(), 1920.0 / 1080.0);
    QCOMPARE(factory.log, (QStringList{"create https://cdn.example.com/alarm.mp4", "loop alarm.mp4 1", "play alarm.mp4"}));
  }

  void filePathWinsAndSameValuesKeepThePlayer() {
    FakeVideoPlayerFactory factory;
    VideoController video;
    video.setPlayerFactory(&factory);
    // Between classBegin and componentComplete both sources are set, yet exactly one player is
    // made, and it is for the file path.
    video.classBegin();
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/a.mp4"));
    PendingFilePath* path = PendingFilePath::ready(QStringLiteral("/cache/b.mp4"), &video);
    video.setFilePath(path);
    video.componentComplete();
    QTRY_COMPARE(factory.players.size(), size_t(1));
    // The local path reaches the factory as a file URL.
    QCOMPARE(factory.log.first(), QStringLiteral("create file:///cache/b.mp4"));
    factory.last().ready();
    QTRY_VERIFY(video.isInitialized());

    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/a.mp4"));
    video.setFilePath(path);
    // Setting the same address and the same path object again keeps the first player undisposed.
    QCOMPARE(factory.players.size(), size_t(1));
    QVERIFY(!factory.last().isDisposed());

    // A new path object starts again, even for the same path.
    video.setFilePath(PendingFilePath::ready(QStringLiteral("/cache/b.mp4"), &video));
    QVERIFY(!video.isInitialized());
    // The new path is awaited before a second player is made, so the count is polled.
    QTRY_COMPARE(factory.players.size(), size_t(2));
    QVERIFY(factory.players[0]->isDisposed());
  }

  // Only the current player's frames come out, each from its own sink.
  void newSourceDisposesTheOldPlayerFirst() {
    FakeVideoPlayerFactory factory;
    VideoController video;
    QSignalSpy frames(&video, &VideoController::videoFrameChanged);
    video.setPlayerFactory(&factory);
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/one.mp4"));
    factory.last().ready();
    QTRY_VERIFY(video.isInitialized());
    const QVideoFrame frame(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_ARGB8888));
    factory.last().videoSink()->setVideoFrame(frame);
    QCOMPARE(frames.size(), 1);
    factory.log.clear();
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/two.mp4"));
    // The old player is disposed before the new one is requested.
    QCOMPARE(factory.log, (QStringList{"dispose one.mp4", "create https://cdn.example.com/two.mp4"}));
    QVERIFY(!video.isInitialized());
    // The ratio reads zero while no player is initialised.
    QCOMPARE(video.aspectRatio(), 0.0);
    factory.players[0]->videoSink()->setVideoFrame(frame);
    // A frame from the replaced player's sink emits nothing.
    QCOMPARE(frames.size(), 1);
    factory.last().videoSink()->setVideoFrame(frame);
    QCOMPARE(frames.size(), 2);
  }

  void overtakenInitialisationNeverBecomesCurrent() {
    FakeVideoPlayerFactory factory;
    VideoController video;
    video.setPlayerFactory(&factory);
    kestrix::platform::CompletionSignal gate;
    video.setFilePath(new PendingFilePath(pathWhen(&gate, QStringLiteral("/cache/slow.mp4")), &video));
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/fast.mp4"));
    video.setFilePath(nullptr);
    // After the address and the cleared path, one player exists.
    QCOMPARE(factory.players.size(), size_t(1));
    // The slow path arrives after it was replaced: no player is made for it.
    gate.complete();
    // The pause lets the gate's continuation run before the count is checked again.
    QTest::qWait(5);
    QCOMPARE(factory.players.size(), size_t(1));

    // Another address: the first player, disposed when replaced, stays out even when it
    // reports ready late; the second becomes current.
    video.setNetworkUrl(QStringLiteral("https://cdn.example.com/second.mp4"));
    auto first = factory.players[0];
    auto second = factory.players[1];
    // Disposal already settled the first player's initialisation with an empty size, so this late
    // ready() changes nothing.
    first->ready();
    QTest::qWait(5);
    QVERIFY(first->isDisposed());
    QVERIFY(!video.isInitialized());
    second->ready();
    QTRY_VERIFY(video.isInitialized());
    // The newest player is current, identified by pointer.
    QCOMPARE(video.currentPlayer(), second.get());
  }

  void destroyedWhileInitialisingDisposesItsPlayer() {
    FakeVideoPlayerFactory factory;
    auto video = std::make_unique<VideoController>();
    video->setPlayerFactory(&factory);
    video->setNetworkUrl(QStringLiteral("https://cdn.example.com/a.mp4"));
    auto player = factory.players[0];
    // Destroying the controller disposes the player still initialising, at once.
    video.reset();
    QVERIFY(player->isDisposed());
    player->ready();
    QTest::qWait(5);
    // Counts log lines containing "play", so none may have started after the late ready().
    QCOMPARE(factory.log.filter(QStringLiteral("play")).size(), 0);
  }

  // An address the App's HTTP client would refuse never reaches a player.
  void refusesAddressesOutsideTheUrlPolicy_data() {
    QTest::addColumn<QString>("url");
    // The query token must never appear in a warning, which failOnWarning below enforces.
    QTest::newRow("plain http to another host") << "http://cdn.example.com/alarm.mp4?token=s3cret";
    QTest::newRow("local file") << "file:///etc/alarm.mp4";
    QTest::newRow("other scheme") << "rtsp://cdn.example.com/alarm";
    QTest::newRow("not an address") << "https://exa mple.com/alarm.mp4";
  }
  void refusesAddressesOutsideTheUrlPolicy() {
    QFETCH(QString, url);
    FakeVideoPlayerFactory factory;
    VideoController video;
    video.setPlayerFactory(&factory);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("s3cret")));
    // An expected message that never arrives fails the test, so each refused address must log this
    // warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The video could not be initialised: Refused GET")));

    video.setNetworkUrl(url);

    // The factory was never asked for a player.
    QVERIFY(factory.log.isEmpty());
    QVERIFY(!video.isInitialized());
    QVERIFY(video.hasFailed());
  }

  // A source that cannot be played marks the video failed (the widget shows so instead of
  // spinning on) until another source comes; a video without any source only waits.
  void failuresAreLoggedAndMarkTheVideoFailed_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("failed");
    QTest::newRow("player refuses the video") << "player" << true;
    QTest::newRow("no local copy") << "file" << true;
    QTest::newRow("neither path nor address") << "none" << false;
  }
  void failuresAreLoggedAndMarkTheVideoFailed() {
    QFETCH(QString, source);
    QFETCH(bool, failed);
    FakeVideoPlayerFactory factory;
    VideoController video;
    video.setPlayerFactory(&factory);
    // Each row, the sourceless one too, must log this warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The video could not be initialised:")));
    if (source == "player") {
      video.setNetworkUrl(QStringLiteral("https://cdn.example.com/broken.mp4"));
      factory.last().fail();
    } else if (source == "file") {
      video.setFilePath(new PendingFilePath(noCopy(), &video));
    } else {
      // Completing with neither path nor address is the sourceless case.
      video.componentComplete();
    }
    QTRY_COMPARE(video.hasFailed(), failed);
    QTest::qWait(5);
    // The later check shows the state has settled and is not changed afterwards.
    QCOMPARE(video.hasFailed(), failed);
    QVERIFY(!video.isInitialized());
    QCOMPARE(factory.log.filter(QStringLiteral("play")).size(), 0);

    video.setFilePath(PendingFilePath::ready(QStringLiteral("/cache/good.mp4"), &video));
    // A new source clears the failure at once, before the path is read.
    QVERIFY(!video.hasFailed());
    // The path arrives asynchronously, so the factory's latest log line is polled.
    QTRY_VERIFY(!factory.players.empty() && factory.log.last() == QStringLiteral("create file:///cache/good.mp4"));
    factory.last().ready();
    QTRY_VERIFY(video.isInitialized());
    QVERIFY(!video.hasFailed());
  }
};

KESTRIX_CORE_TEST(TestVideoController)

}  // namespace tst_video_controller

#include "tst_video_controller.moc"
