#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/capture_exception.h"
#include "platform/storage/box_in_use_error.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

namespace detail {
// Reports the failed opening of `name` and moves its file aside, so the box can start
// empty while the unreadable file stays for inspection. A failure to move it is reported
// as well and does not stop the caller.
QCoro::Task<> setAsideUnreadableBox(platform::RecordStore& store, QString name, std::exception_ptr openFailure);
}  // namespace detail

// Opens the box `name`. When it cannot be opened, reports "Failed open box <name>", moves
// the unreadable file aside (reporting "Failed delete box <name>" when that fails) and
// opens the box again, now empty; only a failure of that second opening reaches the caller.
// A box that another process holds is in use, not unreadable: its BoxInUseError reaches the
// caller at once, unreported, and the file stays as it is.
template <typename T>
QCoro::Task<platform::Box<T>> openBoxAndRecreateIfNeed(platform::RecordStore& store, QString name,
                                                       std::optional<QByteArray> encryptionKey = std::nullopt) {
  std::exception_ptr openFailure;
  try {
    co_return co_await store.openBox<T>(name, encryptionKey);
  } catch (const platform::BoxInUseError&) {
    throw;
  } catch (...) {
    openFailure = std::current_exception();
  }
  co_await detail::setAsideUnreadableBox(store, name, openFailure);
  co_return co_await store.openBox<T>(name, encryptionKey);
}

}  // namespace kestrix::core
