#include <QMediaPlayer>
#include <QPointer>
#include <QTest>
#include <QVideoSink>

#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"
#include "shared_ui/video/media_video_player.h"

namespace tst_media_video_player {

using kestrix::shared_ui::MediaVideoPlayer;

// The playback over Qt Multimedia never makes the UI thread wait on its pipeline: the sink
// is in place before the source and is never changed, and disposing neither stops nor
// deletes the QMediaPlayer on the spot (either waits for the pipeline's thread to hand over
// the frame in flight, which only the event loop can take): it pauses it and deletes it once
// the pipeline rests.
class TestMediaVideoPlayer : public QObject {
  Q_OBJECT

 private slots:
  void keepsItsSinkAndTearsDownOnceThePipelineRests() {
    kestrix::platform::FakeClock clock;
    MediaVideoPlayer player(QUrl::fromLocalFile(QStringLiteral(KESTRIX_TUTORIAL_VIDEO)), clock);
    QPointer<QVideoSink> sink = player.videoSink();
    QVERIFY(sink);
    QPointer<QMediaPlayer> media = qobject_cast<QMediaPlayer*>(sink->parent());
    QVERIFY(media);
    QCOMPARE(media->videoSink(), sink.data());
    QVERIFY(!media->source().isEmpty());

    player.dispose();
    QVERIFY(!player.videoSink());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(media);
    QCOMPARE(media->playbackState(), QMediaPlayer::PausedState);
    QCOMPARE(media->videoSink(), sink.data());
    clock.advance(MediaVideoPlayer::kRetireDelay);
    QVERIFY(!media);
    QVERIFY(!sink);
  }
};

KESTRIX_GUI_TEST(TestMediaVideoPlayer)

}  // namespace tst_media_video_player

#include "tst_media_video_player.moc"
