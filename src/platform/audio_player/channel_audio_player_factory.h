#pragma once

#include <QHash>
#include <QPointer>
#include <memory>

#include "platform/audio_player/audio_player_factory.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/event_stream.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

class ChannelAudioPlayer;

// The host's sound output over the method channel "<application identifier>/audio_player"
// and the event channel "<application identifier>/audio_player/events". "hasSoundOutput"
// (no arguments) answers a boolean. Every other call names its player by a number this
// factory gives out: "load" {"player", "asset"}, "setLooping" {"player", "looping"},
// "setVolume" {"player", "volume"}, "play", "pause", "stop" and "dispose" {"player"}, all
// answered with null. An event {"player", "event": "completed"} makes that player emit
// completed(). Listens from construction on. The messenger must outlive this object.
class ChannelAudioPlayerFactory final : public AudioPlayerFactory {
 public:
  ChannelAudioPlayerFactory(BinaryMessenger& messenger, const QString& applicationIdentifier);
  ~ChannelAudioPlayerFactory() override;

  static QString channelName(const QString& applicationIdentifier);
  static QString eventChannelName(const QString& applicationIdentifier);

  std::unique_ptr<AudioPlayer> create() override;
  // Throws std::invalid_argument when the host answers no boolean.
  QCoro::Task<bool> hasSoundOutput() override;

 private:
  void dispatch(const EncodableValue& event);

  MethodChannel channel_;
  std::unique_ptr<EventStream> events_;
  qint64 lastPlayer_ = 0;
  QHash<qint64, QPointer<ChannelAudioPlayer>> players_;
};

}  // namespace kestrix::platform
