#pragma once

#include <QJsonValue>
#include <QLocalSocket>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

namespace kestrix::host {

// The host's control interface: a local socket that takes one command per line and answers
// each with one line of JSON, {"ok": true, "result": ...} or {"ok": false, "error": "..."}.
// A line longer than kMaxLineBytes is answered with an error as soon as it passes the limit
// and ignored up to its end; the host never holds more of it. A command that waits (for frames
// of the window) holds back the lines after it on its connection until it has answered, so
// each connection's answers keep the order of its commands.
class ControlServer : public QObject {
  Q_OBJECT
 public:
  // A command gets the rest of its line (trimmed) and answers its result; it throws
  // std::invalid_argument for a bad argument.
  using Command = std::function<QJsonValue(const QString& argument)>;
  // The same for a command that answers later, on the event loop.
  using AwaitedCommand = std::function<QCoro::Task<QJsonValue>(const QString& argument)>;

  explicit ControlServer(QObject* parent = nullptr);

  // `usage` is the command with its arguments, `answers` what it does and answers; both
  // show in the answer of "help", which lists every command.
  void addCommand(const QString& name, const QString& usage, const QString& answers, Command command);
  void addAwaitedCommand(const QString& name, const QString& usage, const QString& answers, AwaitedCommand command);
  // Takes connections on `socketDescriptor`, a bound and listening local socket that stays
  // its owner's (see ControlSocket and ControlListener).
  void listen(int socketDescriptor);

  // Runs one command line and answers its JSON response line (without the newline).
  QCoro::Task<QByteArray> execute(QString line);

  static constexpr qint64 kMaxLineBytes = 4 * 1024 * 1024;

 private:
  // What a connection has sent of its current line.
  struct LineReader {
    QByteArray pending;
    // The line passed the limit: its rest is dropped up to the newline.
    bool overlong = false;
    // A command of this connection has not answered yet: the lines after it wait.
    bool answering = false;
  };

  static constexpr qint64 kReadPieceBytes = 64 * 1024;

  // Reads and answers the command lines of a new connection.
  void serve(QLocalSocket* socket);
  void readLines(QLocalSocket& socket, const std::shared_ptr<LineReader>& reader);
  // Runs `line` and writes its answer, then reads on.
  QCoro::Task<> answer(QPointer<QLocalSocket> socket, std::shared_ptr<LineReader> reader, QString line);

  struct Entry {
    QString usage;
    QString answers;
    AwaitedCommand command;
  };

  QMap<QString, Entry> commands_;
};

}  // namespace kestrix::host
