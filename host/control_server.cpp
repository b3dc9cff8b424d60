#include "control_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStringList>
#include <memory>
#include <utility>
#include <stdexcept>

#include "control_listener.h"
#include "platform/async/detach.h"
#include "platform/logging/capped_for_log.h"

namespace kestrix::host {
namespace {

// An unknown command is named back this short: the answer also lists every command, and a
// pasted line may be megabytes long.
constexpr qsizetype kUnknownNameShown = 80;

QByteArray answerLine(bool ok, const QString& key, const QJsonValue& value) {
  return QJsonDocument(QJsonObject{{"ok", ok}, {key, value}}).toJson(QJsonDocument::Compact);
}

}  // namespace

ControlServer::ControlServer(QObject* parent) : QObject(parent) {
  addCommand("help", "help", "every command with its arguments and what it answers: [{command, answers}]",
             [this](const QString&) {
               QJsonArray help;
               for (const Entry& entry : commands_) help.append(QJsonObject{{"command", entry.usage}, {"answers", entry.answers}});
               return QJsonValue(help);
             });
}

void ControlServer::addCommand(const QString& name, const QString& usage, const QString& answers, Command command) {
  // Runs at once: a coroutine that never waits answers within the call.
  addAwaitedCommand(name, usage, answers, [command = std::move(command)](QString argument) -> QCoro::Task<QJsonValue> {
    co_return command(argument);
  });
}

void ControlServer::addAwaitedCommand(const QString& name, const QString& usage, const QString& answers,
                                      AwaitedCommand command) {
  commands_.insert(name, {usage, answers, std::move(command)});
}

void ControlServer::listen(int socketDescriptor) {
  auto* listener = new ControlListener(socketDescriptor, this);
  connect(listener, &ControlListener::accepted, this, &ControlServer::serve);
}

QCoro::Task<QByteArray> ControlServer::execute(QString line) {
  const QString trimmed = line.trimmed();
  const qsizetype space = trimmed.indexOf(' ');
  const QString name = space < 0 ? trimmed : trimmed.left(space);
  const QString argument = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
  const auto entry = commands_.constFind(name);
  if (entry == commands_.constEnd()) {
    QStringList usages;
    for (const Entry& known : commands_) usages << known.usage;
    co_return answerLine(false, "error",
                         QStringLiteral("Unknown command '%1'. Commands: %2")
                             .arg(platform::cappedForLog(name, kUnknownNameShown), usages.join(QStringLiteral(", "))));
  }
  const QString usage = entry->usage;
  try {
    const QJsonValue result = co_await entry->command(argument);
    co_return answerLine(true, "result", result);
  } catch (const std::invalid_argument& e) {
    co_return answerLine(false, "error", QString::fromUtf8(e.what()) + QStringLiteral(". Usage: ") + usage);
  } catch (const std::exception& e) {
    co_return answerLine(false, "error", QString::fromUtf8(e.what()));
  }
}

void ControlServer::serve(QLocalSocket* socket) {
  // Bounds what the socket reads ahead of readLines(), which drains it at every arrival.
  socket->setReadBufferSize(kReadPieceBytes);
  auto reader = std::make_shared<LineReader>();
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] { readLines(*socket, reader); });
}

void ControlServer::readLines(QLocalSocket& socket, const std::shared_ptr<LineReader>& readerPointer) {
  LineReader& reader = *readerPointer;
  while (!reader.answering && socket.bytesAvailable() > 0) {
    const QByteArray piece = socket.readLine(kReadPieceBytes);
    const bool ended = piece.endsWith('\n');
    if (!reader.overlong) {
      reader.pending += piece;
      if (reader.pending.size() - (ended ? 1 : 0) > kMaxLineBytes) {
        // Answered at once, and the rest of the line is dropped as it comes.
        reader.overlong = true;
        reader.pending.clear();
        socket.write(answerLine(false, "error",
                            QStringLiteral("A command line may have at most %1 bytes; the rest of this "
                                           "line is ignored")
                                .arg(kMaxLineBytes)) +
                     '\n');
      }
    }
    if (!ended) continue;
    if (reader.overlong) {
      reader.overlong = false;
      continue;
    }
    const QString line = QString::fromUtf8(std::exchange(reader.pending, QByteArray()));
    if (line.trimmed().isEmpty()) continue;
    reader.answering = true;
    detach(answer(&socket, readerPointer, line), QStringLiteral("control command"));
  }
}

QCoro::Task<> ControlServer::answer(QPointer<QLocalSocket> socket, std::shared_ptr<LineReader> reader, QString line) {
  const QPointer<ControlServer> self = this;
  const QByteArray answered = co_await execute(line);
  if (!self || !socket) co_return;
  socket->write(answered + '\n');
  reader->answering = false;
  // What arrived while the command waited is still in the socket. Read on the event loop,
  // not from here: a command that answered at once returns to the reading loop, which goes on.
  if (socket->bytesAvailable() > 0) {
    QMetaObject::invokeMethod(socket, [this, socket, reader] { readLines(*socket, reader); }, Qt::QueuedConnection);
  }
}

}  // namespace kestrix::host
