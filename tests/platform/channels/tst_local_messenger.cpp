/*
 * Tests the raw byte messenger pair, where each side registers a handler per channel name, sends
 * to the other side and gets its answer through a BinaryReply callback. The tests fix its delivery
 * rules: messages and replies are queued, never delivered inside the call, and a missing, failing
 * or dropped handler answers nullopt. Only the first reply counts. Replies arrive on the sender's
 * thread and handlers run on the receiver's thread. Destroying a side answers its open requests
 * with nullopt, unless forgetRequestsInFlight was called first, in which case none are answered.
 */
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QTest>
#include <stdexcept>
#include <thread>

#include "channel_test_support.h"
#include "platform/channels/local_messenger_pair.h"
#include "runner/test_registry.h"

namespace tst_local_messenger {

using namespace kestrix::platform;

namespace {

// The failure warning checked in handlerFailureAnswersNullopt quotes this name.
const QString kChannel = QStringLiteral("kestrix.test/raw");

// Records the replies that reach the sender and the thread they arrive on.
struct ReplyLog {
  QList<std::optional<QByteArray>> replies;
  QList<QThread*> threads;

  // The callback captures this, so the log must outlive any reply that can still arrive.
  BinaryReply callback() {
    // Each reply is logged with the thread it arrived on, for the thread tests.
    return [this](std::optional<QByteArray> reply) {
      replies.append(std::move(reply));
      threads.append(QThread::currentThread());
    };
  }
};

}  // namespace

class TestLocalMessenger : public QObject {
  Q_OBJECT

 private slots:
  void deliversMessagesAndRepliesLater();
  void answersNulloptWithoutHandler();
  void awaitableSendReturnsTheReply();
  void handlerFailureAnswersNullopt();
  void firstReplyWinsAndDroppedReplyAnswersNullopt();
  void replyFromAnotherThreadArrivesOnSenderThread();
  void handlerRunsOnTheReceiverThread();
  void destroyingASideAnswersItsRequestsInFlight();
  void forgottenRequestsAreNeverAnswered();
};

void TestLocalMessenger::deliversMessagesAndRepliesLater() {
  LocalMessengerPair pair;
  ReplyLog log;
  QList<QByteArray> received;
  bool replyDeliveredInsideHandler = false;
  pair.hostSide().setMessageHandler(kChannel, [&](const QByteArray& message, BinaryReply reply) {
    received.append(message);
    reply(message + "!");
    // Records whether the reply reached the sender before the handler returned.
    replyDeliveredInsideHandler = !log.replies.isEmpty();
  });
  pair.appSide().send(kChannel, "ping", log.callback());
  // send returns before the host sees the message.
  QVERIFY(received.isEmpty());

  QTRY_COMPARE(log.replies.size(), 1);
  QCOMPARE(received, QList<QByteArray>{"ping"});
  // A reply given inside the handler is still delivered later, through the event loop.
  QVERIFY(!replyDeliveredInsideHandler);
  QCOMPARE(log.replies.front(), std::optional<QByteArray>("ping!"));

  // The same in the other direction.
  pair.appSide().setMessageHandler(kChannel,
                                   [](const QByteArray&, BinaryReply reply) { reply("pong"); });
  pair.hostSide().send(kChannel, "ping", log.callback());
  // Right after send nothing new has arrived; the reply needs the event loop.
  QCOMPARE(log.replies.size(), 1);
  QTRY_COMPARE(log.replies.size(), 2);
  QCOMPARE(log.replies.back(), std::optional<QByteArray>("pong"));
}

void TestLocalMessenger::answersNulloptWithoutHandler() {
  LocalMessengerPair pair;
  ReplyLog log;
  pair.appSide().send(kChannel, "ping", log.callback());
  // The handler is set and cleared before the queued first message is delivered, so both messages
  // find no handler.
  pair.hostSide().setMessageHandler(kChannel,
                                    [](const QByteArray&, BinaryReply reply) { reply("x"); });
  // An empty handler clears the channel.
  pair.hostSide().setMessageHandler(kChannel, {});
  QVERIFY(!pair.hostSide().hasMessageHandler(kChannel));
  pair.appSide().send(kChannel, "ping", log.callback());
  QTRY_COMPARE(log.replies.size(), 2);
  QCOMPARE(log.replies[0], std::nullopt);
  QCOMPARE(log.replies[1], std::nullopt);
}

void TestLocalMessenger::awaitableSendReturnsTheReply() {
  LocalMessengerPair pair;
  pair.hostSide().setMessageHandler(
      kChannel, [](const QByteArray& message, BinaryReply reply) { reply(message.toUpper()); });
  // The awaitable send yields the reply as an optional.
  const auto answered = runTask(pair.appSide().send(kChannel, QByteArray("abc")));
  QVERIFY(answered.finished);
  QCOMPARE(*answered.value, std::optional<QByteArray>("ABC"));

  // A send on a channel nobody handles still finishes, with nullopt.
  const auto unanswered = runTask(pair.appSide().send(QStringLiteral("nobody"), QByteArray("abc")));
  QVERIFY(unanswered.finished);
  QCOMPARE(*unanswered.value, std::nullopt);
}

void TestLocalMessenger::handlerFailureAnswersNullopt() {
  LocalMessengerPair pair;
  pair.hostSide().setMessageHandler(
      kChannel, [](const QByteArray&, BinaryReply) { throw std::runtime_error("boom"); });
  // A throwing handler is logged with the channel and the exception text, and the sender gets
  // nullopt.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("handler on channel kestrix.test/raw failed: boom"));
  ReplyLog log;
  pair.appSide().send(kChannel, "ping", log.callback());
  QTRY_COMPARE(log.replies.size(), 1);
  QCOMPARE(log.replies.front(), std::nullopt);
}

void TestLocalMessenger::firstReplyWinsAndDroppedReplyAnswersNullopt() {
  LocalMessengerPair pair;
  pair.hostSide().setMessageHandler(kChannel, [](const QByteArray& message, BinaryReply reply) {
    if (message == "twice") {
      reply("first");
      reply("second");
    }
    // "drop": the reply is never called and goes away with the handler's copy.
  });
  // Both warnings must appear: the second reply is ignored, and the reply dropped unused answers
  // nullopt.
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("sent more than once; ignored"));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("dropped its reply"));
  ReplyLog log;
  pair.appSide().send(kChannel, "twice", log.callback());
  pair.appSide().send(kChannel, "drop", log.callback());
  QTRY_COMPARE(log.replies.size(), 2);
  QCOMPARE(log.replies[0], std::optional<QByteArray>("first"));
  QCOMPARE(log.replies[1], std::nullopt);
  // The wait shows that no late reply follows for either message.
  QTest::qWait(5);
  QCOMPARE(log.replies.size(), 2);
}

void TestLocalMessenger::replyFromAnotherThreadArrivesOnSenderThread() {
  LocalMessengerPair pair;
  std::vector<std::thread> workers;
  pair.hostSide().setMessageHandler(
      kChannel, [&workers](const QByteArray& message, BinaryReply reply) {
        // The worker holds copies of the message and the reply, so it can answer after the handler
        // has returned.
        workers.emplace_back([message, reply] { reply(message + " from a worker"); });
      });
  ReplyLog log;
  pair.appSide().send(kChannel, "ping", log.callback());
  QTRY_COMPARE(log.replies.size(), 1);
  // Threads must be joined before the vector destroys them.
  for (std::thread& worker : workers) worker.join();
  QCOMPARE(log.replies.front(), std::optional<QByteArray>("ping from a worker"));
  // The reply lands on the App side's thread, not on the worker's.
  QCOMPARE(log.threads.front(), pair.appSide().thread());
}

void TestLocalMessenger::handlerRunsOnTheReceiverThread() {
  LocalMessengerPair pair;
  QThread hostThread;
  hostThread.start();
  // Once moved, the host side runs its handlers on hostThread.
  pair.hostSide().moveToThread(&hostThread);
  // Atomic because it is written on hostThread and read on the main thread.
  std::atomic<QThread*> handlerThread = nullptr;
  pair.hostSide().setMessageHandler(kChannel, [&](const QByteArray&, BinaryReply reply) {
    handlerThread = QThread::currentThread();
    reply("done");
  });
  ReplyLog log;
  pair.appSide().send(kChannel, "ping", log.callback());
  QTRY_COMPARE(log.replies.size(), 1);
  QCOMPARE(handlerThread.load(), &hostThread);
  // The reply still comes back on the sender's thread.
  QCOMPARE(log.threads.front(), QThread::currentThread());

  QThread* mainThread = QThread::currentThread();
  // moveToThread must be called from the object's current thread, so the move back runs on
  // hostThread and blocks until it is done, before the thread stops.
  QMetaObject::invokeMethod(
      &pair.hostSide(), [&] { pair.hostSide().moveToThread(mainThread); },
      Qt::BlockingQueuedConnection);
  hostThread.quit();
  hostThread.wait();
}

void TestLocalMessenger::destroyingASideAnswersItsRequestsInFlight() {
  auto pair = std::make_unique<LocalMessengerPair>();
  BinaryReply kept;
  pair->hostSide().setMessageHandler(kChannel, [&kept](const QByteArray&, BinaryReply reply) {
    kept = std::move(reply);  // answered only after the messengers are gone
  });
  ReplyLog log;
  pair->appSide().send(kChannel, "held", log.callback());
  // Waits until the first message has reached the host and its reply is held.
  QTRY_VERIFY(kept);
  pair->appSide().send(kChannel, "queued", log.callback());  // never reaches the host
  // Destroying the pair answers both open requests at once with nullopt: the one held by the host
  // and the one still queued.
  pair.reset();
  QCOMPARE(log.replies, (QList<std::optional<QByteArray>>{std::nullopt, std::nullopt}));
  kept("too late");  // goes nowhere
  QTest::qWait(5);
  // The late reply after teardown added nothing.
  QCOMPARE(log.replies.size(), 2);
}

// The App torn down with tasks awaiting the host: neither a late answer nor the messenger's
// end may run their callbacks (a task resumed on an object that has gone).
void TestLocalMessenger::forgottenRequestsAreNeverAnswered() {
  auto pair = std::make_unique<LocalMessengerPair>();
  BinaryReply kept;
  pair->hostSide().setMessageHandler(kChannel,
                                     [&kept](const QByteArray&, BinaryReply reply) { kept = std::move(reply); });
  ReplyLog log;
  pair->appSide().send(kChannel, "held", log.callback());
  QTRY_VERIFY(kept);
  pair->appSide().send(kChannel, "queued", log.callback());
  // After this call neither request may be answered, not even by the teardown.
  pair->appSide().forgetRequestsInFlight();
  // The late reply is given while both messengers still exist.
  kept("late");
  // Flushing posted events on both sides delivers anything the late reply or the queued message
  // posted, so any answer would show in the log.
  QCoreApplication::sendPostedEvents(&pair->hostSide());
  QCoreApplication::sendPostedEvents(&pair->appSide());
  // Destroying the pair does not answer the forgotten requests with nullopt either.
  pair.reset();
  QCOMPARE(log.replies.size(), 0);
}

// Registers the class with the test runner as a core test.
KESTRIX_CORE_TEST(TestLocalMessenger)

}  // namespace tst_local_messenger

#include "tst_local_messenger.moc"
