/*
 * Probes one local host over a fresh TCP socket and maps Qt socket errors to probe failure
 * categories. Both public probes share one exchange. It connects, sends a GET when a status is
 * wanted, and reads the status line. One CompletionSignal ends the wait on whichever comes first:
 * success, a socket error or a deadline.
 */
#include "platform/local_network/tcp_http_status_prober.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/local_network/status_line_reader.h"

namespace kestrix::platform {
namespace {

// Errors not listed here, a proxy error for example, become other.
ProbeFailure categoryOf(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return ProbeFailure::refused;
    case QAbstractSocket::RemoteHostClosedError: return ProbeFailure::reset;
    case QAbstractSocket::SocketTimeoutError: return ProbeFailure::timedOut;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::HostNotFoundError: return ProbeFailure::unreachable;
    case QAbstractSocket::SocketAccessError: return ProbeFailure::accessDenied;
    default: return ProbeFailure::other;
  }
}

}  // namespace

QCoro::Task<ProbeOutcome> TcpHttpStatusProber::fetchStatus(Subnet24 subnet, int number) {
  return exchange(subnet.host(number), true);
}

QCoro::Task<ProbeOutcome> TcpHttpStatusProber::tryConnect(Subnet24 subnet, int number) {
  return exchange(subnet.host(number), false);
}

QCoro::Task<ProbeOutcome> TcpHttpStatusProber::exchange(QHostAddress address, bool readStatus) {
  QTcpSocket socket;
  socket.setProxy(QNetworkProxy::NoProxy);
  CompletionSignal done;
  std::optional<ProbeFailure> failure;
  StatusLineReader head(socket, options_.maxHeadBytes);
  TimerHandle deadline;
  const auto fail = [&](ProbeFailure category) {
    // Only the first outcome counts, so a later error or timer cannot overwrite a completed
    // exchange.
    if (done.isCompleted()) return;
    failure = category;
    done.complete();
  };
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, &done,
                   [&](QAbstractSocket::SocketError error) { fail(categoryOf(error)); });
  QObject::connect(&socket, &QAbstractSocket::connected, &done, [&] {
    // Once connected, the connect deadline is dropped. When a status is wanted, a head deadline
    // then takes its place in the same handle.
    deadline.cancel();
    if (!readStatus) {
      done.complete();
      return;
    }
    // The Host header carries the dotted address, as the probe has no name for the host.
    socket.write("GET / HTTP/1.1\r\nHost: " + address.toString().toLatin1() + "\r\nConnection: close\r\n\r\n");
    deadline = clock_.singleShot(options_.headTimeout, &done, [&] { fail(ProbeFailure::timedOut); });
  });
  QObject::connect(&socket, &QIODevice::readyRead, &done, [&] {
    if (head.consume()) done.complete();
  });
  // Armed before connecting. The handle is shared with the head deadline, so the one cancel below
  // stops whichever is running.
  deadline = clock_.singleShot(options_.connectTimeout, &done, [&] { fail(ProbeFailure::timedOut); });
  socket.connectToHost(address, port_);
  // connectToHost can fail at once and complete done before this point, and awaiting then would
  // wait for an emission that already happened.
  if (!done.isCompleted()) co_await qCoro(&done, &CompletionSignal::completed);
  deadline.cancel();
  // abort drops the connection and any unread data at once, without a graceful close.
  socket.abort();
  // A failure takes precedence over anything read. A connect-only probe that opened returns
  // neither a status nor a failure.
  if (failure || !readStatus) co_return ProbeOutcome{std::nullopt, failure};
  const auto status = head.status();
  // Reached for a line that is not a status line, or one cut off at maxHeadBytes, such as 1024
  // bytes with no newline.
  if (!status) co_return ProbeOutcome{std::nullopt, ProbeFailure::badResponse};
  co_return ProbeOutcome{status, std::nullopt};
}

}  // namespace kestrix::platform
