#include "termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace kestrix::host {
namespace {

// [0] is read on the event loop, [1] written by the handler.
int wakePipe[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  // Nothing more can be done in a handler if the pipe is full: a quit is already pending.
  [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
}

void setHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakePipe) != 0) return;
  notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(wakePipe[0], &byte, 1);
    QCoreApplication::quit();
  });
  setHandler(onSignal);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  setHandler(SIG_DFL);
  delete notifier_;
  ::close(wakePipe[0]);
  ::close(wakePipe[1]);
  wakePipe[0] = wakePipe[1] = -1;
}

}  // namespace kestrix::host
