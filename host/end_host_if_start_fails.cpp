/*
 * Awaits one start-up task and, if it throws while still wanted, reports why on err and ends the
 * event loop with status 2.
 */
#include "end_host_if_start_fails.h"

#include <QCoreApplication>

#include "platform/async/detach.h"

namespace kestrix::host {

QCoro::Task<> endHostIfStartFails(QCoro::Task<> start, std::shared_ptr<bool> wanted, QTextStream& err) {
  try {
    co_await std::move(start);
  } catch (...) {
    // A shell that has already gone leaves its failure unreported.
    if (!*wanted) co_return;
    err << "The host cannot start: " << describeException(std::current_exception()) << '\n';
    err.flush();
    QCoreApplication::exit(2);
  }
}

}  // namespace kestrix::host
