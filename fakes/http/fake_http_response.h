#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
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

  int status = 200;
  QByteArray reasonPhrase;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // How long the server waits before answering.
  std::chrono::milliseconds delay{0};
  Ending ending = Ending::complete;
};

}  // namespace kestrix::fakes
