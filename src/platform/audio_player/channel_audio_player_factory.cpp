/*
 * Connects the host's sound output to AudioPlayer objects. Every player it creates shares one
 * method channel. One broadcast event stream carries completion events, which are routed to
 * players by number. create() gives out increasing numbers from 1 and keeps a weak entry per
 * player. That entry is removed when the player is destroyed, and dispatch() looks players up in
 * the same table.
 */
#include "platform/audio_player/channel_audio_player_factory.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "platform/audio_player/channel_audio_player.h"
#include "platform/channels/event_channel.h"

namespace kestrix::platform {
namespace {

Q_LOGGING_CATEGORY(lcChannelAudioPlayer, "kestrix.audio_player")

}  // namespace

ChannelAudioPlayerFactory::ChannelAudioPlayerFactory(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)),
      events_(EventChannel(messenger, eventChannelName(applicationIdentifier)).receiveBroadcastStream()) {
  // Both handlers use the stream as context, so they stop with the stream, which this factory
  // owns.
  QObject::connect(events_.get(), &EventStream::eventReceived, events_.get(),
                   [this](const EncodableValue& event) { dispatch(event); });
  QObject::connect(events_.get(), &EventStream::errorReceived, events_.get(), [](const PlatformException& error) {
    qCWarning(lcChannelAudioPlayer).noquote() << "The host's audio player events failed:" << error.what();
  });
}

ChannelAudioPlayerFactory::~ChannelAudioPlayerFactory() = default;

QString ChannelAudioPlayerFactory::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/audio_player");
}

QString ChannelAudioPlayerFactory::eventChannelName(const QString& applicationIdentifier) {
  return channelName(applicationIdentifier) + QStringLiteral("/events");
}

std::unique_ptr<AudioPlayer> ChannelAudioPlayerFactory::create() {
  const qint64 number = ++lastPlayer_;
  auto player = std::make_unique<ChannelAudioPlayer>(channel_, number);
  players_.insert(number, player.get());
  // The stream is the context here too, so the removal no longer runs once the factory's stream is
  // destroyed.
  QObject::connect(player.get(), &QObject::destroyed, events_.get(), [this, number] { players_.remove(number); });
  return player;
}

QCoro::Task<bool> ChannelAudioPlayerFactory::hasSoundOutput() {
  // Any answer that is not a boolean, null included, is refused rather than read as false.
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("hasSoundOutput"));
  const auto* present = answer.getIf<bool>();
  if (!present) throw std::invalid_argument("The host's audio player answered no boolean");
  co_return *present;
}

void ChannelAudioPlayerFactory::dispatch(const EncodableValue& event) {
  const auto* map = event.getIf<EncodableMap>();
  const auto number = map ? map->value("player").toInt64() : std::nullopt;
  const EncodableValue kind = map ? map->value("event") : EncodableValue();
  // Anything other than a map with an integer "player" and "event" equal to "completed" is only
  // logged.
  if (!number || kind != EncodableValue("completed")) {
    qCWarning(lcChannelAudioPlayer) << "Ignored an audio player event that is no completion of a player";
    return;
  }
  // A number never given out, or one whose player was destroyed, yields a null QPointer, so the
  // event is dropped quietly.
  if (const QPointer<ChannelAudioPlayer> player = players_.value(*number)) emit player->completed();
}

}  // namespace kestrix::platform
