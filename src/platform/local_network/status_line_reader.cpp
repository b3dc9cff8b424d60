/*
 * Gathers an answer's first bytes up to the limit and takes the status code from its first line.
 */
#include "platform/local_network/status_line_reader.h"

#include <QRegularExpression>

namespace kestrix::platform {

StatusLineReader::StatusLineReader(QAbstractSocket& socket, qsizetype maxBytes) : socket_(socket), maxBytes_(maxBytes) {
  socket_.setReadBufferSize(maxBytes_);
}

bool StatusLineReader::consume() {
  // Reading only the room left keeps head_ at most maxBytes: with 1024 allowed and 1000 held, at
  // most 24 more bytes are read.
  head_ += socket_.read(maxBytes_ - head_.size());
  return head_.contains('\n') || head_.size() >= maxBytes_;
}

std::optional<int> StatusLineReader::status() const {
  const qsizetype end = head_.indexOf('\n');
  if (end < 0) return std::nullopt;
  // Three digits must be followed by a space or the line's end, so "HTTP/1.1 2000" is rejected.
  static const QRegularExpression statusLine(QStringLiteral("^HTTP/\\d\\.\\d (\\d{3})(?: |\\r?$)"));
  const auto match = statusLine.match(QString::fromLatin1(head_.left(end)));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

}  // namespace kestrix::platform
