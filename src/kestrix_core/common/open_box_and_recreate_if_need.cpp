/*
 * Holds the out-of-line step of openBoxAndRecreateIfNeed: it reports the failed open, then moves
 * the box file aside if one exists, and reports a failure of that move without rethrowing it.
 */
#include "kestrix_core/common/open_box_and_recreate_if_need.h"

namespace kestrix::core::detail {

QCoro::Task<> setAsideUnreadableBox(platform::RecordStore& store, QString name, std::exception_ptr openFailure) {
  co_await captureExceptionAsync(openFailure, QStringLiteral("Failed open box ") + name);
  // The move's failure is kept and reported after the try block, because co_await may not appear
  // inside a catch handler.
  std::exception_ptr moveFailure;
  try {
    if (store.boxExists(name)) co_await store.moveBoxAside(name);
  } catch (...) {
    moveFailure = std::current_exception();
  }
  if (moveFailure) co_await captureExceptionAsync(moveFailure, QStringLiteral("Failed delete box ") + name);
}

}  // namespace kestrix::core::detail
