#include "platform/channels/local_messenger.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <atomic>

#include "platform/channels/channel_log.h"

namespace kestrix::platform {
namespace detail {

// Hands work to a messenger's thread for as long as the messenger exists. Thread-safe.
class LocalMailbox {
 public:
  explicit LocalMailbox(LocalMessenger* owner) : owner_(owner) {}

  // Runs `work` later on the owner's thread; dropped once the owner is gone.
  void post(std::function<void(LocalMessenger&)> work) {
    QMutexLocker lock(&mutex_);
    if (!owner_) return;
    LocalMessenger* owner = owner_;
    QMetaObject::invokeMethod(
        owner, [owner, work = std::move(work)] { work(*owner); }, Qt::QueuedConnection);
  }

  // Completes the owner's request `requestId` with `reply`, later on the owner's thread.
  void postReply(quint64 requestId, std::optional<QByteArray> reply) {
    post([requestId, reply = std::move(reply)](LocalMessenger& owner) {
      owner.completeRequest(requestId, reply);
    });
  }

  void close() {
    QMutexLocker lock(&mutex_);
    owner_ = nullptr;
  }

 private:
  QMutex mutex_;
  LocalMessenger* owner_;
};

}  // namespace detail

namespace {

// The receiver's hold on one message in flight. Its first answer goes back to the sender's
// thread; later answers are ignored. Destroyed unanswered (a handler that dropped its reply,
// or a receiver that went away), it answers nullopt.
class PendingReply {
 public:
  PendingReply(std::shared_ptr<detail::LocalMailbox> senderMailbox, quint64 requestId,
               QString channel)
      : senderMailbox_(std::move(senderMailbox)),
        requestId_(requestId),
        channel_(std::move(channel)) {}

  ~PendingReply() {
    if (answered_.exchange(true)) return;
    if (handled_) {
      qCWarning(lcChannels).noquote()
          << "The handler on channel" << channel_ << "dropped its reply; answering with none";
    }
    deliver(std::nullopt);
  }

  void markHandled() { handled_ = true; }
  bool isAnswered() const { return answered_; }

  void answer(std::optional<QByteArray> reply) {
    if (answered_.exchange(true)) {
      qCWarning(lcChannels).noquote()
          << "A reply on channel" << channel_ << "was sent more than once; ignored";
      return;
    }
    deliver(std::move(reply));
  }

 private:
  void deliver(std::optional<QByteArray> reply) {
    if (requestId_ != 0) senderMailbox_->postReply(requestId_, std::move(reply));
  }

  std::shared_ptr<detail::LocalMailbox> senderMailbox_;
  quint64 requestId_;
  QString channel_;
  std::atomic_bool answered_ = false;
  std::atomic_bool handled_ = false;
};

void runReplyCallback(const BinaryReply& onReply, std::optional<QByteArray> reply,
                      const QString& channel) {
  try {
    onReply(std::move(reply));
  } catch (const std::exception& e) {
    qCWarning(lcChannels).noquote()
        << "A reply callback on channel" << channel << "failed:" << e.what();
  } catch (...) {
    qCWarning(lcChannels).noquote() << "A reply callback on channel" << channel << "failed";
  }
}

}  // namespace

LocalMessenger::LocalMessenger() : mailbox_(std::make_shared<detail::LocalMailbox>(this)) {}

LocalMessenger::~LocalMessenger() {
  mailbox_->close();
  // Callbacks may send again; those requests can no longer be answered either.
  for (;;) {
    QHash<quint64, Request> unanswered;
    {
      QMutexLocker lock(&mutex_);
      unanswered.swap(requests_);
    }
    if (unanswered.isEmpty()) break;
    for (const Request& request : unanswered) {
      runReplyCallback(request.onReply, std::nullopt, request.channel);
    }
  }
}

void LocalMessenger::connectTo(LocalMessenger& peer) { peerMailbox_ = peer.mailbox_; }

void LocalMessenger::setMessageHandler(const QString& channel, BinaryMessageHandler handler) {
  QMutexLocker lock(&mutex_);
  if (handler) {
    handlers_.insert(channel, std::move(handler));
  } else {
    handlers_.remove(channel);
  }
}

bool LocalMessenger::hasMessageHandler(const QString& channel) const {
  QMutexLocker lock(&mutex_);
  return handlers_.contains(channel);
}

void LocalMessenger::forgetRequestsInFlight() {
  QHash<quint64, Request> forgotten;
  {
    QMutexLocker lock(&mutex_);
    forgotten.swap(requests_);
  }
}

BinaryMessageHandler LocalMessenger::handlerFor(const QString& channel) const {
  QMutexLocker lock(&mutex_);
  return handlers_.value(channel);
}

void LocalMessenger::sendMessage(const QString& channel, const QByteArray& message,
                                 BinaryReply onReply) {
  quint64 requestId = 0;  // 0: the sender wants no reply
  if (onReply) {
    QMutexLocker lock(&mutex_);
    requestId = nextRequestId_++;
    requests_.insert(requestId, Request{channel, std::move(onReply)});
  }
  // Made here, so that a message dropped by a receiver that has gone is answered too.
  auto pending = std::make_shared<PendingReply>(mailbox_, requestId, channel);
  peerMailbox_->post([channel, message, pending](LocalMessenger& receiver) {
    const BinaryMessageHandler handler = receiver.handlerFor(channel);
    if (!handler) {
      pending->answer(std::nullopt);
      return;
    }
    pending->markHandled();
    try {
      handler(message,
              [pending](std::optional<QByteArray> reply) { pending->answer(std::move(reply)); });
      return;
    } catch (const std::exception& e) {
      qCWarning(lcChannels).noquote()
          << "The handler on channel" << channel << "failed:" << e.what();
    } catch (...) {
      qCWarning(lcChannels).noquote() << "The handler on channel" << channel << "failed";
    }
    if (!pending->isAnswered()) pending->answer(std::nullopt);
  });
}

void LocalMessenger::completeRequest(quint64 requestId, std::optional<QByteArray> reply) {
  Request request;
  {
    QMutexLocker lock(&mutex_);
    request = requests_.take(requestId);
  }
  if (request.onReply) runReplyCallback(request.onReply, std::move(reply), request.channel);
}

}  // namespace kestrix::platform
