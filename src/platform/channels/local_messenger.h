#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <memory>

#include "platform/channels/binary_messenger.h"

namespace kestrix::platform {

namespace detail {
class LocalMailbox;
}

// One side of a LocalMessengerPair: what it sends is handled by the other side's handlers.
// Lives on the thread that created it (moveToThread() moves it): its handlers and reply
// callbacks run there, from the event loop. Messages to a side that has gone get nullopt,
// and destroying a side answers its own requests still in flight with nullopt (their
// callbacks run inside the destructor), so no sender waits forever.
class LocalMessenger : public QObject, public BinaryMessenger {
  Q_OBJECT

 public:
  ~LocalMessenger() override;

  // Thread-safe; the handler runs on this messenger's thread.
  void setMessageHandler(const QString& channel, BinaryMessageHandler handler) override;
  bool hasMessageHandler(const QString& channel) const;
  // What sent this side's requests still in flight has gone (the tasks that await them with
  // it): their callbacks are dropped unrun, and answers that arrive later go nowhere.
  void forgetRequestsInFlight();

 protected:
  void sendMessage(const QString& channel, const QByteArray& message, BinaryReply onReply) override;

 private:
  friend class LocalMessengerPair;
  friend class detail::LocalMailbox;
  struct Request {
    QString channel;
    BinaryReply onReply;
  };

  LocalMessenger();
  void connectTo(LocalMessenger& peer);
  BinaryMessageHandler handlerFor(const QString& channel) const;
  void completeRequest(quint64 requestId, std::optional<QByteArray> reply);

  std::shared_ptr<detail::LocalMailbox> mailbox_;
  std::shared_ptr<detail::LocalMailbox> peerMailbox_;
  mutable QMutex mutex_;
  QHash<QString, BinaryMessageHandler> handlers_;
  QHash<quint64, Request> requests_;  // reply callbacks of messages in flight, by id
  quint64 nextRequestId_ = 1;
};

}  // namespace kestrix::platform
