#pragma once

#include <QFile>
#include <QObject>

#include "fakes/http/fake_http_response.h"

class QTcpSocket;

namespace kestrix::fakes {

// Sends part of a file as a response body on a socket, a piece at a time whenever the
// socket's outgoing buffer has drained below one piece, so at most about two pieces are held
// however large the file. Lives on the socket and goes once the part is sent; a file that
// cannot be read (or ends early) aborts the connection, as the body can no longer match
// the length announced.
class FileBodySender : public QObject {
 public:
  static constexpr qint64 kPieceBytes = 64 * 1024;

  static void start(QTcpSocket& socket, const FakeHttpResponse::FilePart& part);

 private:
  FileBodySender(QTcpSocket& socket, const FakeHttpResponse::FilePart& part);
  void sendMore();

  QTcpSocket& socket_;
  QFile file_;
  qint64 remaining_ = 0;
};

}  // namespace kestrix::fakes
