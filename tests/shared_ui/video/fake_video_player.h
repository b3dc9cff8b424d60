/*
 * FakeVideoPlayerFactory makes one FakeVideoPlayer per source, named after the source's file name.
 * It keeps every player it made, so tests can reach replaced ones, and shares its log with them so
 * creations, looping, plays and disposals appear in call order. A player's initialize() suspends
 * until it settles through ready(), fail() or dispose(). Settling happens once.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVideoSink>
#include <memory>
#include <vector>

#include <qcoro/qcorosignal.h>

#include "shared_ui/video/video_error.h"
#include "shared_ui/video/video_player_factory.h"

// A player whose initialisation finishes when the test says so (ready() or fail()), and
// which writes what happens to it into a log shared with its factory.
class FakeVideoPlayer : public QObject, public kestrix::shared_ui::VideoPlayer {
  Q_OBJECT
 public:
  FakeVideoPlayer(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}

  QCoro::Task<Info> initialize() override {
    if (!settled_) co_await qCoro(this, &FakeVideoPlayer::settled);
    // fail() sets this before settling, so the awaiting initialize() resumes into the throw.
    if (failed_) throw kestrix::shared_ui::VideoError("cannot decode");
    // A disposed player reports an empty size, so its info cannot give an aspect ratio. Otherwise
    // the size is 1920x1080 with a 5000 ms duration.
    co_return Info{disposed_ ? QSizeF() : QSizeF(1920, 1080), std::chrono::milliseconds(5000)};
  }
  QCoro::Task<> setLooping(bool looping) override {
    log_ << QStringLiteral("loop %1 %2").arg(name_).arg(looping);
    co_return;
  }
  QCoro::Task<> play() override {
    log_ << QStringLiteral("play %1").arg(name_);
    co_return;
  }
  QVideoSink* videoSink() override { return &sink_; }
  void dispose() override {
    // Repeated disposal is logged once.
    if (disposed_) return;
    disposed_ = true;
    log_ << QStringLiteral("dispose %1").arg(name_);
    // Settling here ends an initialize() still waiting, so disposal does not leave it suspended.
    settle();
  }

  void ready() { settle(); }
  void fail() {
    failed_ = true;
    settle();
  }
  bool isDisposed() const { return disposed_; }

 signals:
  void settled();

 private:
  void settle() {
    // Once settled, later ready(), fail() or dispose() calls emit nothing more.
    if (settled_) return;
    settled_ = true;
    emit settled();
  }

  QString name_;
  // The factory owns this list, so it must outlive its players.
  QStringList& log_;
  QVideoSink sink_;
  bool settled_ = false;
  bool failed_ = false;
  bool disposed_ = false;
};

class FakeVideoPlayerFactory : public kestrix::shared_ui::VideoPlayerFactory {
  Q_OBJECT
 public:
  std::shared_ptr<kestrix::shared_ui::VideoPlayer> create(const QUrl& source) override {
    auto player = std::make_shared<FakeVideoPlayer>(source.fileName(), log);
    log << QStringLiteral("create %1").arg(source.toString());
    players.push_back(player);
    return player;
  }

  // Needs at least one player made so far.
  FakeVideoPlayer& last() { return *players.back(); }

  QStringList log;
  std::vector<std::shared_ptr<FakeVideoPlayer>> players;
};
