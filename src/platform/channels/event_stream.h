#pragma once

#include <QObject>
#include <QString>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/platform_exception.h"
#include "platform/channels/standard_method_codec.h"

namespace kestrix::platform {

// The App side of one event-channel subscription, made by EventChannel::receiveBroadcastStream.
// Events and errors arrive as signals (eventReceived, errorReceived) on the messenger's thread,
// after the call that made the stream has returned; connect right away. The host ending the stream
// emits done(); the host refusing "listen" emits errorReceived() and ends it too. cancel() or
// destruction of a stream still active sends "cancel". One live stream per channel and messenger:
// share it between listeners.
class EventStream : public QObject {
  Q_OBJECT

 public:
  ~EventStream() override;

  // Stops listening and tells the other side ("cancel"); nothing is emitted afterwards.
  void cancel();
  // Listening: neither cancelled nor ended by the other side.
  bool isActive() const { return active_; }

 signals:
  void eventReceived(const kestrix::platform::EncodableValue& value);
  void errorReceived(const kestrix::platform::PlatformException& error);
  void done();

 private:
  friend class EventChannel;
  EventStream(BinaryMessenger& messenger, QString name, StandardMethodCodec codec,
              EncodableValue arguments);
  // Sends "listen"; touches the stream afterwards only while it exists.
  QCoro::Task<> listen();
  void handleMessage(const QByteArray& message);

  BinaryMessenger* messenger_;
  QString name_;
  StandardMethodCodec codec_;
  EncodableValue arguments_;
  bool active_ = true;
};

}  // namespace kestrix::platform
