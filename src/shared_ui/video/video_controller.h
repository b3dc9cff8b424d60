#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVideoFrame>
#include <memory>

#include <qcoro/qcorotask.h>

#include "shared_ui/video/pending_file_path.h"
#include "shared_ui/video/video_player.h"
#include "shared_ui/video/video_player_factory.h"

namespace kestrix::shared_ui {

// The state of the Video widget: owns the current player and starts one for each source.
// A file path, when given, wins over the network address, which must pass the HTTP URL
// policy (https, or http to a loopback host). Setting another network address
// or another PendingFilePath object disposes the current player first and initialises a
// new one; the same values keep it. Every initialisation carries a generation number: one
// overtaken by a newer initialisation, or by the controller's destruction, disposes its
// player and never makes it current. A failed initialisation is logged and leaves the
// video uninitialised; when a source was given it is failed too (the widget shows that it
// cannot play) until the next source, while a video without any source keeps the spinner.
// The current player's frames come out of videoFrameChanged; a disposed player's stop.
class VideoController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString networkUrl READ networkUrl WRITE setNetworkUrl NOTIFY networkUrlChanged)
  Q_PROPERTY(kestrix::shared_ui::PendingFilePath* filePath READ filePath WRITE setFilePath NOTIFY filePathChanged)
  Q_PROPERTY(bool looping READ looping WRITE setLooping NOTIFY loopingChanged)
  Q_PROPERTY(kestrix::shared_ui::VideoPlayerFactory* playerFactory READ playerFactory WRITE setPlayerFactory NOTIFY playerFactoryChanged)
  Q_PROPERTY(bool initialized READ isInitialized NOTIFY initializedChanged)
  // The given source cannot be played (no local copy, an address the URL policy refuses, or
  // the player refused it).
  Q_PROPERTY(bool failed READ hasFailed NOTIFY failedChanged)
  // Width / height of the video; 0 while unknown.
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY aspectRatioChanged)

 public:
  explicit VideoController(QObject* parent = nullptr);
  ~VideoController() override;

  QString networkUrl() const { return networkUrl_; }
  void setNetworkUrl(const QString& url);
  PendingFilePath* filePath() const { return filePath_; }
  void setFilePath(PendingFilePath* path);
  bool looping() const { return looping_; }
  void setLooping(bool looping);
  // Null: players over Qt Multimedia.
  VideoPlayerFactory* playerFactory() const { return factory_; }
  void setPlayerFactory(VideoPlayerFactory* factory);

  bool isInitialized() const { return initialized_; }
  bool hasFailed() const { return failed_; }
  double aspectRatio() const;
  VideoPlayer* currentPlayer() const { return current_.get(); }

  // Plays the current player, if there is one.
  Q_INVOKABLE void started();
  // The size of a shown frame: fills in an aspect ratio the player did not know.
  void noteFrameSize(const QSizeF& size);

  void classBegin() override { complete_ = false; }
  void componentComplete() override;

 signals:
  void networkUrlChanged();
  void filePathChanged();
  void loopingChanged();
  void playerFactoryChanged();
  void initializedChanged();
  void failedChanged();
  void aspectRatioChanged();
  // The video is ready and starts playing.
  void videoInitialized();
  // A frame of the current player to show.
  void videoFrameChanged(const QVideoFrame& frame);

 private:
  void restart();
  QCoro::Task<> initialize(quint64 generation);
  bool isCurrentGeneration(quint64 generation) const { return generation == generation_; }
  void setInitialized(bool initialized);
  void setFailed(bool failed);
  void disposeCurrent();

  QString networkUrl_;
  QPointer<PendingFilePath> filePath_;
  bool looping_ = false;
  QPointer<VideoPlayerFactory> factory_;
  std::unique_ptr<VideoPlayerFactory> defaultFactory_;
  std::shared_ptr<VideoPlayer> current_;
  QSizeF videoSize_;
  QMetaObject::Connection frames_;
  quint64 generation_ = 0;
  bool initialized_ = false;
  bool failed_ = false;
  bool complete_ = true;
};

}  // namespace kestrix::shared_ui
