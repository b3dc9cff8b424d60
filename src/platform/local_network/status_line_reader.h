#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <optional>

namespace kestrix::platform {

// Reads the status line of an HTTP answer from `socket` and holds no more than `maxBytes` of
// it: the socket's own read buffer is limited to `maxBytes` too, so a host that streams without
// ever ending its line cannot make the App hold more than twice that. Call `consume` on each
// readyRead; it answers true once the line has ended or the limit is reached.
class StatusLineReader {
 public:
  StatusLineReader(QAbstractSocket& socket, qsizetype maxBytes);

  bool consume();
  // The status of a complete status line ("HTTP/1.1 200 OK"); nullopt for anything else, a
  // line cut off at the limit among them.
  std::optional<int> status() const;
  qsizetype heldBytes() const { return head_.size(); }

 private:
  QAbstractSocket& socket_;
  qsizetype maxBytes_;
  QByteArray head_;
};

}  // namespace kestrix::platform
