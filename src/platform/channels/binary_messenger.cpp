/*
 * Turns the callback-based send into an awaitable one. The coroutine send builds a ReplyAwaiter
 * whose suspend step issues the callback send. The reply callback stores the bytes in state it
 * shares with the awaiter, then resumes the coroutine. The callback send just forwards to the
 * implementation's sendMessage.
 */
#include "platform/channels/binary_messenger.h"

#include <coroutine>
#include <memory>

namespace kestrix::platform {
namespace {

// Suspends the awaiting coroutine until the reply callback runs. A reply that arrives inside
// sendMessage() (possible for other messenger implementations) does not suspend at all.
class ReplyAwaiter {
 public:
  ReplyAwaiter(BinaryMessenger& messenger, QString channel, QByteArray message)
      : messenger_(messenger), channel_(std::move(channel)), message_(std::move(message)) {}

  bool await_ready() const noexcept { return false; }

  // If the reply callback has already run inside send(), done is true and returning false keeps
  // the coroutine running. In that case suspended is still false, so the callback has not resumed
  // it a second time.
  bool await_suspend(std::coroutine_handle<> awaiting) {
    state_->awaiting = awaiting;
    messenger_.send(channel_, message_, [state = state_](std::optional<QByteArray> reply) {
      state->reply = std::move(reply);
      state->done = true;
      if (state->suspended) state->awaiting.resume();
    });
    if (state_->done) return false;
    state_->suspended = true;
    return true;
  }

  std::optional<QByteArray> await_resume() { return std::move(state_->reply); }

 private:
  struct State {
    std::coroutine_handle<> awaiting;
    std::optional<QByteArray> reply;
    bool done = false;
    bool suspended = false;
  };

  BinaryMessenger& messenger_;
  QString channel_;
  QByteArray message_;
  // Held by shared pointer because the reply callback copies it, so the reply slot stays valid
  // however long the messenger keeps that callback.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

void BinaryMessenger::send(const QString& channel, const QByteArray& message, BinaryReply onReply) {
  sendMessage(channel, message, std::move(onReply));
}

QCoro::Task<std::optional<QByteArray>> BinaryMessenger::send(QString channel, QByteArray message) {
  co_return co_await ReplyAwaiter(*this, std::move(channel), std::move(message));
}

}  // namespace kestrix::platform
