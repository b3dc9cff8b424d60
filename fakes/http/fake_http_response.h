#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
#include <utility>

namespace kestrix::fakes {

// What a FakeHttpServer route answers. Content-Length is added by the server. Without a
// reason phrase of its own the status's usual one is sent (none for unusual statuses).
struct FakeHttpResponse {
  int status = 200;
  QByteArray reasonPhrase;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // How long the server waits before answering.
  std::chrono::milliseconds delay{0};
};

}  // namespace kestrix::fakes
