/*
 * Wraps a QMediaPlayer whose loading ends in a single settled signal. The status handler, the
 * error handler and dispose each settle it at most once, recording a message on failure.
 * initialize waits for that signal, then reads the resolution and duration. dispose hands the
 * player to a delayed delete.
 */
#include "shared_ui/video/media_video_player.h"

#include <QMediaMetaData>
#include <qcoro/qcorosignal.h>

#include "shared_ui/video/video_error.h"

namespace kestrix::shared_ui {

MediaVideoPlayer::MediaVideoPlayer(const QUrl& source, platform::Clock& clock)
    : clock_(clock), player_(new QMediaPlayer), sink_(new QVideoSink(player_)) {
  player_->setVideoSink(sink_);
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaVideoPlayer::onStatus);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
    // Only the first outcome counts: a second error, or an error after loading, leaves error_ and
    // the signal alone.
    if (settled_) return;
    error_ = text.isEmpty() ? QStringLiteral("the video cannot be played") : text;
    settled_ = true;
    emit settled();
  });
  // The source is set last, after the sink and both handlers are connected, so no early status
  // change or error is missed.
  player_->setSource(source);
}

MediaVideoPlayer::~MediaVideoPlayer() { dispose(); }

void MediaVideoPlayer::onStatus(QMediaPlayer::MediaStatus status) {
  if (settled_) return;
  if (status == QMediaPlayer::InvalidMedia) {
    error_ = QStringLiteral("the video cannot be played");
  } else if (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia) {
    return;
  }
  settled_ = true;
  emit settled();
}

QCoro::Task<VideoPlayer::Info> MediaVideoPlayer::initialize() {
  if (!settled_) co_await qCoro(this, &MediaVideoPlayer::settled);
  if (!error_.isEmpty()) throw VideoError(error_.toStdString());
  // When the player was disposed before or during loading, there is no error, and a default Info
  // comes back.
  if (!player_) co_return Info{};
  const QSize resolution = player_->metaData().value(QMediaMetaData::Resolution).toSize();
  co_return Info{QSizeF(resolution), std::chrono::milliseconds(player_->duration())};
}

QCoro::Task<> MediaVideoPlayer::setLooping(bool looping) {
  if (player_) player_->setLoops(looping ? QMediaPlayer::Infinite : 1);
  co_return;
}

QCoro::Task<> MediaVideoPlayer::play() {
  if (player_) player_->play();
  co_return;
}

void MediaVideoPlayer::dispose() {
  if (!player_) return;
  player_->disconnect(this);
  // Pausing returns at once; deleting waits until the pipeline has handed over its last
  // frame and rests.
  player_->pause();
  // The pointer is captured by value because player_ is cleared on the next line.
  clock_.singleShot(kRetireDelay, player_, [player = player_] { delete player; });
  player_ = nullptr;
  sink_ = nullptr;
  // Settling here wakes any initialize still awaiting, which then finds player_ null.
  if (!settled_) {
    settled_ = true;
    emit settled();
  }
}

}  // namespace kestrix::shared_ui
