#include "control_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStringList>
#include <memory>
#include <utility>
#include <stdexcept>

#include "platform/logging/capped_for_log.h"

namespace kestrix::host {
namespace {

// An unknown command is named back this short: the answer also lists every command, and a
// pasted line may be megabytes long.
constexpr qsizetype kUnknownNameShown = 80;

QByteArray answer(bool ok, const QString& key, const QJsonValue& value) {
  return QJsonDocument(QJsonObject{{"ok", ok}, {key, value}}).toJson(QJsonDocument::Compact);
}

}  // namespace

ControlServer::ControlServer(QObject* parent) : QObject(parent) {
  connect(&server_, &QLocalServer::newConnection, this, &ControlServer::onNewConnection);
  addCommand("help", "help", "every command with its arguments and what it answers: [{command, answers}]",
             [this](const QString&) {
               QJsonArray help;
               for (const Entry& entry : commands_) help.append(QJsonObject{{"command", entry.usage}, {"answers", entry.answers}});
               return QJsonValue(help);
             });
}

void ControlServer::addCommand(const QString& name, const QString& usage, const QString& answers, Command command) {
  commands_.insert(name, {usage, answers, std::move(command)});
}

bool ControlServer::listen(const QString& socketPath) {
  QLocalServer::removeServer(socketPath);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  return server_.listen(socketPath);
}

QByteArray ControlServer::execute(const QString& line) {
  const QString trimmed = line.trimmed();
  const qsizetype space = trimmed.indexOf(' ');
  const QString name = space < 0 ? trimmed : trimmed.left(space);
  const QString argument = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
  const auto entry = commands_.constFind(name);
  if (entry == commands_.constEnd()) {
    QStringList usages;
    for (const Entry& known : commands_) usages << known.usage;
    return answer(false, "error",
                  QStringLiteral("Unknown command '%1'. Commands: %2")
                      .arg(platform::cappedForLog(name, kUnknownNameShown), usages.join(QStringLiteral(", "))));
  }
  try {
    return answer(true, "result", entry->command(argument));
  } catch (const std::invalid_argument& e) {
    return answer(false, "error", QString::fromUtf8(e.what()) + QStringLiteral(". Usage: ") + entry->usage);
  } catch (const std::exception& e) {
    return answer(false, "error", QString::fromUtf8(e.what()));
  }
}

void ControlServer::onNewConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    // Bounds what the socket reads ahead of readLines(), which drains it at every arrival.
    socket->setReadBufferSize(kReadPieceBytes);
    auto reader = std::make_shared<LineReader>();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] { readLines(*socket, *reader); });
  }
}

void ControlServer::readLines(QLocalSocket& socket, LineReader& reader) {
  while (socket.bytesAvailable() > 0) {
    const QByteArray piece = socket.readLine(kReadPieceBytes);
    const bool ended = piece.endsWith('\n');
    if (!reader.overlong) {
      reader.pending += piece;
      if (reader.pending.size() - (ended ? 1 : 0) > kMaxLineBytes) {
        // Answered at once, and the rest of the line is dropped as it comes.
        reader.overlong = true;
        reader.pending.clear();
        socket.write(answer(false, "error",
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
    socket.write(execute(line) + '\n');
  }
}

}  // namespace kestrix::host
