/*
 * Runs the Video widget's player. Any change of source after componentComplete calls restart,
 * which bumps generation_, disposes the current player and detaches a new initialize for that
 * generation. initialize resolves the source, creates a player, waits for its info and applies
 * looping, then marks it initialized and starts playback. After each await it checks for
 * staleness, so a run overtaken by a newer one, or by the controller's destruction, only disposes
 * its own player. Frame sizes fill in the aspect ratio when the metadata gave none.
 */
#include "shared_ui/video/video_controller.h"

#include <QLoggingCategory>
#include <QVideoSink>

#include "platform/async/detach.h"
#include "platform/http/http_url_policy.h"
#include "shared_ui/video/video_error.h"

namespace kestrix::shared_ui {

namespace {
Q_LOGGING_CATEGORY(lcVideo, "kestrix.shared_ui.video")
}  // namespace

VideoController::VideoController(QObject* parent) : QObject(parent) {}

VideoController::~VideoController() {
  // An initialisation still running sees the new generation (or the controller gone) and
  // disposes its player itself.
  ++generation_;
  disposeCurrent();
}

void VideoController::setNetworkUrl(const QString& url) {
  if (url == networkUrl_) return;
  networkUrl_ = url;
  emit networkUrlChanged();
  restart();
}

void VideoController::setFilePath(PendingFilePath* path) {
  if (path == filePath_) return;
  filePath_ = path;
  emit filePathChanged();
  restart();
}

void VideoController::setLooping(bool looping) {
  if (looping == looping_) return;
  looping_ = looping;
  emit loopingChanged();
  // Before initialisation nothing is sent here, because initialize applies looping_ once the
  // player has reported its info.
  if (current_ && initialized_) detach(current_->setLooping(looping_), QStringLiteral("video looping"));
}

void VideoController::setPlayerFactory(VideoPlayerFactory* factory) {
  if (factory == factory_) return;
  factory_ = factory;
  emit playerFactoryChanged();
}

double VideoController::aspectRatio() const {
  // 0 means the size is not known yet. Example: 1920×1080 gives 1.777…, and an empty size gives 0.
  if (videoSize_.width() <= 0 || videoSize_.height() <= 0) return 0.0;
  return videoSize_.width() / videoSize_.height();
}

void VideoController::started() {
  if (current_) detach(current_->play(), QStringLiteral("video play"));
}

void VideoController::noteFrameSize(const QSizeF& size) {
  // Only the first non-empty frame size counts, and only when the metadata gave none. Example: a
  // 640×360 frame sets the ratio to 1.777… once.
  if (aspectRatio() > 0 || size.isEmpty()) return;
  videoSize_ = size;
  emit aspectRatioChanged();
}

void VideoController::componentComplete() {
  complete_ = true;
  restart();
}

void VideoController::restart() {
  // Properties set while QML is still building the object don't each start a run;
  // componentComplete starts one run with the final values.
  if (!complete_) return;
  const quint64 generation = ++generation_;
  disposeCurrent();
  setInitialized(false);
  setFailed(false);
  detach(initialize(generation), QStringLiteral("video initialisation"));
}

void VideoController::disposeCurrent() {
  if (!current_) return;
  // The frame connection is cut before dispose, so a last frame from the old sink doesn't reach
  // this controller.
  disconnect(frames_);
  current_->dispose();
  current_.reset();
  if (!videoSize_.isEmpty()) {
    videoSize_ = QSizeF();
    emit aspectRatioChanged();
  }
}

void VideoController::setInitialized(bool initialized) {
  if (initialized == initialized_) return;
  initialized_ = initialized;
  emit initializedChanged();
}

void VideoController::setFailed(bool failed) {
  if (failed == failed_) return;
  failed_ = failed;
  emit failedChanged();
}

QCoro::Task<> VideoController::initialize(quint64 generation) {
  QPointer<VideoController> self(this);
  auto stale = [&] { return !self || !self->isCurrentGeneration(generation); };
  std::shared_ptr<VideoPlayer> player;
  std::exception_ptr failure;
  // Without any source there is nothing that failed to play yet: the spinner stays.
  const bool sourceGiven = filePath_ || !networkUrl_.isEmpty();
  try {
    QUrl source;
    if (filePath_) {
      const QString path = co_await filePath_->path();
      if (stale()) co_return;
      source = QUrl::fromLocalFile(path);
    } else if (!networkUrl_.isEmpty()) {
      source = QUrl(networkUrl_, QUrl::StrictMode);
      // The media back end fetches the stream itself: it gets only what the App's HTTP
      // client would fetch.
      platform::requireAllowedHttpUrl("GET", source);
    } else {
      throw VideoError("the video has neither a file path nor a network address");
    }
    // The default factory is built on first need and then kept, so later restarts reuse it.
    if (!factory_ && !defaultFactory_) defaultFactory_ = std::make_unique<VideoPlayerFactory>();
    player = (factory_ ? factory_.data() : defaultFactory_.get())->create(source);
    // current_ is set before the await, so a restart or the destructor in the meantime disposes
    // this player through disposeCurrent.
    current_ = player;
    frames_ = connect(player->videoSink(), &QVideoSink::videoFrameChanged, this, &VideoController::videoFrameChanged);
    const VideoPlayer::Info info = co_await player->initialize();
    if (stale()) {
      player->dispose();
      co_return;
    }
    if (!info.size.isEmpty()) {
      videoSize_ = info.size;
      emit aspectRatioChanged();
    }
    co_await player->setLooping(looping_);
    if (stale()) {
      player->dispose();
      co_return;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A stale failure only disposes the player, if one was created. It neither logs nor sets
    // failed, because that state belongs to the newer run.
    if (stale()) {
      if (player) player->dispose();
    } else {
      qCWarning(lcVideo).noquote() << "The video could not be initialised:" << describeException(failure);
      // Example: with no file path and an empty URL the run throws, but sourceGiven is false, so
      // failed stays false.
      setFailed(sourceGiven);
    }
    co_return;
  }
  setInitialized(true);
  emit videoInitialized();
  started();
}

}  // namespace kestrix::shared_ui
