#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/audio_player/audio_player_factory.h"

namespace kestrix::mobile {

// The sounds page's preview: a player of its own at its full own level (the system volume is
// not touched) that plays one sound once; `playing` names the sound previewed (its asset
// path, empty when none) and empties when the sound has played to its end or could not be
// played. A phone without sound output is told to `noSoundOutput` (the alarm's state holder,
// whose state the page shows). Destroying it stops the preview.
class TheftAlarmSoundPreview : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString playing READ playing NOTIFY playingChanged)

 public:
  TheftAlarmSoundPreview(platform::AudioPlayerFactory& players, std::function<void()> noSoundOutput,
                         QObject* parent = nullptr);
  ~TheftAlarmSoundPreview() override;

  QString playing() const { return playing_; }

  // Plays `assetPath` from its start, in place of any other preview.
  Q_INVOKABLE void play(const QString& assetPath);
  Q_INVOKABLE void pause();

 signals:
  void playingChanged();

 private:
  void setPlaying(const QString& assetPath);

  std::shared_ptr<platform::AudioPlayer> player_;
  std::function<void()> noSoundOutput_;
  QString playing_;
};

}  // namespace kestrix::mobile
