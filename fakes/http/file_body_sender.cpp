/*
 * Streams a byte range of a file onto a socket. start() opens and seeks the file, then ties
 * sendMore() to the socket's bytesWritten so that each drained write pulls in the next piece. The
 * sender is a child of the socket and deletes itself once the range is sent or a read comes back
 * empty.
 */
#include "fakes/http/file_body_sender.h"

#include <QTcpSocket>
#include <algorithm>

namespace kestrix::fakes {

void FileBodySender::start(QTcpSocket& socket, const FakeHttpResponse::FilePart& part) {
  auto* sender = new FileBodySender(socket, part);
  if (!sender->file_.open(QIODevice::ReadOnly) || !sender->file_.seek(part.offset)) {
    socket.abort();
    sender->deleteLater();
    return;
  }
  QObject::connect(&socket, &QTcpSocket::bytesWritten, sender, [sender] { sender->sendMore(); });
  sender->sendMore();
}

FileBodySender::FileBodySender(QTcpSocket& socket, const FakeHttpResponse::FilePart& part)
    : QObject(&socket), socket_(socket), file_(part.path), remaining_(part.length) {}

void FileBodySender::sendMore() {
  // Tops the buffer up only while less than a piece waits in it. For example, with 10 KiB queued,
  // one 64 KiB piece is added and the loop stops at about 74 KiB.
  while (remaining_ > 0 && socket_.bytesToWrite() < kPieceBytes) {
    const QByteArray piece = file_.read(std::min(kPieceBytes, remaining_));
    if (piece.isEmpty()) {
      remaining_ = 0;
      socket_.abort();
      break;
    }
    socket_.write(piece);
    remaining_ -= piece.size();
  }
  // An early end also lands here, because it set remaining_ to zero.
  if (remaining_ == 0) deleteLater();
}

}  // namespace kestrix::fakes
