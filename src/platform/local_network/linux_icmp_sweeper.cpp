#include "platform/local_network/linux_icmp_sweeper.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/local_network/icmp_echo_socket.h"

namespace kestrix::platform {

QCoro::Task<QList<IcmpHost>> LinuxIcmpSweeper::sweep(IcmpSweepRequest request) {
  if (request.firstHost < 0 || request.lastHost > 255 || request.firstHost > request.lastHost) {
    throw std::invalid_argument("A sweep's hosts lie between 0 and 255, the first not after the last");
  }
  IcmpEchoSocket socket;
  std::array<bool, 256> awaited{};
  std::array<bool, 256> replied{};
  int outstanding = 0;
  int sent = 0;
  int refusal = 0;
  bool allSent = false;
  CompletionSignal done;
  const auto readReplies = [&] {
    while (const auto reply = socket.readReply()) {
      const int number = reply->sequence;
      if (number > 255 || !awaited[number] || replied[number] || request.subnet.host(number) != reply->from) continue;
      replied[number] = true;
      // Replies come in while the requests are still going out: the sweep ends only once
      // every request is out.
      if (--outstanding == 0 && allSent) done.complete();
    }
  };
  for (int number = request.firstHost; number <= request.lastHost; ++number) {
    if (socket.sendEcho(request.subnet.host(number), quint16(number))) {
      awaited[number] = true;
      ++outstanding;
      ++sent;
    } else {
      refusal = errno;
    }
    // Reading while sending keeps the receive buffer from overflowing on a fast network.
    readReplies();
  }
  allSent = true;
  // Not one host could be asked (no route to the network): nothing was checked.
  if (sent == 0) {
    throw std::system_error(refusal, std::generic_category(),
                            "No echo request to " + request.subnet.prefix().toStdString() + ".0/24 could be sent");
  }
  if (outstanding > 0) {
    QSocketNotifier notifier(socket.descriptor(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &done, readReplies);
    clock_.singleShot(request.timeout, &done, [&done] { done.complete(); });
    co_await qCoro(&done, &CompletionSignal::completed);
  }
  QList<IcmpHost> hosts;
  for (int number = request.firstHost; number <= request.lastHost; ++number) {
    if (replied[number]) hosts.append(IcmpHost{number, request.subnet.host(number).toString()});
  }
  co_return hosts;
}

}  // namespace kestrix::platform
