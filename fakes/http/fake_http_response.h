#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>

namespace kestrix::fakes {

// What a FakeHttpServer route answers. Content-Length is added by the server. Without a
// reason phrase of its own the status's usual one is sent (none for unusual statuses).
struct FakeHttpResponse {
  // How the body is sent; the cut endings simulate transfers that break off.
  enum class Ending {
    // Announced by Content-Length and sent whole.
    complete,
    // Announced whole, but only its first half is sent; then the connection is closed.
    cutAndClosed,
    // Announced whole, but only its first half is sent; then nothing more.
    cutAndSilent,
    // Sent whole without Content-Length, ended by closing the connection.
    unannounced,
  };

  // `length` bytes from `offset` of the file at `path`.
  struct FilePart {
    QString path;
    qint64 offset = 0;
    qint64 length = 0;
  };

  int status = 200;
  QByteArray reasonPhrase;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // A body read from a file in place of `body`: sent a piece at a time as the connection
  // takes it, so it is never held whole; always announced and sent complete.
  std::optional<FilePart> bodyFile;
  // How long the server waits before answering.
  std::chrono::milliseconds delay{0};
  Ending ending = Ending::complete;
};

}  // namespace kestrix::fakes
