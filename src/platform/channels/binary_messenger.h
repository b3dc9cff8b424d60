#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kestrix::platform {

// Answer to one message: the reply bytes, or nullopt for "no handler / not handled".
using BinaryReply = std::function<void(std::optional<QByteArray> reply)>;
// Handles one message; must call `reply` exactly once, now or later, from any thread.
using BinaryMessageHandler = std::function<void(const QByteArray& message, BinaryReply reply)>;

// Carries messages between the App and the host over named channels. Handlers and reply
// callbacks run on the messenger's thread and never inside the send call; a reply produced
// on another thread is handed to the messenger's thread first. An exception thrown by a
// handler is logged and answered with nullopt.
class BinaryMessenger {
 public:
  virtual ~BinaryMessenger() = default;

  // Sends `message` on `channel`; `onReply` later gets the reply or nullopt. Thread-safe.
  void send(const QString& channel, const QByteArray& message, BinaryReply onReply);
  // Sends `message` on `channel` and waits for the reply (nullopt when nothing handled it).
  // Await it on the messenger's thread.
  QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message);

  // Installs the handler of messages arriving on `channel`; an empty function removes it.
  virtual void setMessageHandler(const QString& channel, BinaryMessageHandler handler) = 0;

 protected:
  virtual void sendMessage(const QString& channel, const QByteArray& message,
                           BinaryReply onReply) = 0;
};

}  // namespace kestrix::platform
