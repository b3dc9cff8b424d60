/*
 * Drives the loading and write-back of one persisted slice. init starts load in the background.
 * load reads the store with one retry, then applies the stored value or makes a first one, and
 * finally marks the slice ready or records the load error; settled_ releases waiters either way.
 * Each change goes through an idle/scheduled/writing state machine that posts write() to the event
 * loop, so writes never overlap and a value the store already holds is skipped. The weak lifetime
 * token stops a resumed load from touching a destroyed slice.
 */
#include "analytics/state/persisted_state_base.h"

#include <qcoro/qcorosignal.h>

#include "analytics/state/store_read_error.h"
#include "analytics/utils/analytics_log.h"
#include "analytics/utils/error_loading_storage.h"
#include "analytics/utils/inconsistent_state_error.h"
#include "platform/async/detach.h"

namespace kestrix::analytics {

namespace {

// Two attempts means one retry: the first StoreReadError is swallowed and the loop reads again,
// and the second is rethrown.
constexpr int kReadAttempts = 2;

}  // namespace

PersistedStateBase::PersistedStateBase(QString key, std::shared_ptr<Store> store)
    : key_(std::move(key)), store_(std::move(store)) {}

void PersistedStateBase::init(ErrorHandler onError) {
  onError_ = std::move(onError);
  detach(load(), QStringLiteral("analytics state load"));
}

QCoro::Task<std::optional<Json>> PersistedStateBase::readStored() {
  const std::weak_ptr<const char> alive = lifetime_;
  for (int attempt = 1;; ++attempt) {
    try {
      QCoro::Task<std::optional<Json>> reading = store_->getPersisted(key_);
      std::optional<Json> read = co_await std::move(reading);
      co_return read;
    } catch (const StoreReadError&) {
      // Also rethrows at once when the slice is gone, so no retry runs for a destroyed slice.
      if (attempt == kReadAttempts || alive.expired()) throw;
    }
  }
}

QCoro::Task<> PersistedStateBase::load() {
  const std::weak_ptr<const char> alive = lifetime_;
  std::optional<Json> stored;
  try {
    std::optional<Json> read = co_await readStored();
    if (alive.expired()) co_return;  // the slice went while it was read
    stored = std::move(read);
    // setFromJson triggers the listener, which schedules a write. inStore_ is set just after,
    // before the posted write can run, so a value that converts back to the same JSON is not
    // written again.
    if (stored) setFromJson(*stored);
    inStore_ = stored;
  } catch (const StoreReadError&) {
    if (alive.expired()) co_return;
    // From here on onValueChanged returns early, so nothing at all is written during this run.
    keepsStoreUntouched_ = true;
    report(std::make_exception_ptr(ErrorLoadingStorage(std::current_exception())));
  } catch (...) {
    if (alive.expired()) co_return;
    // A value that was read but rejected by setFromJson counts as absent: a first value is made
    // and will overwrite the store, unlike after a read failure.
    stored.reset();
    report(std::make_exception_ptr(ErrorLoadingStorage(std::current_exception())));
  }
  hadStoredValue_ = stored.has_value();
  std::exception_ptr failure;
  if (!hadStoredValue_) {
    try {
      co_await setFirstValue();
    } catch (...) {
      failure = std::current_exception();
    }
    if (alive.expired()) co_return;  // the slice went while its first value was made
  }
  // A failed first value leaves ready_ false and readySignal_ never completes, but settled_ does,
  // so waitUntilLoaded rethrows instead of waiting forever.
  if (failure) {
    loadError_ = failure;
    report(std::make_exception_ptr(ErrorLoadingStorage(failure)));
    settled_.complete();
    co_return;
  }
  ready_ = true;
  settled_.complete();
  readySignal_.complete();
}

QCoro::Task<> PersistedStateBase::waitUntilLoaded() {
  // Checks completion first, so a waiter that arrives after the load has settled does not wait for
  // a signal that has already been sent.
  if (!settled_.isCompleted()) {
    co_await qCoro(&settled_, &platform::CompletionSignal::completed);
  }
  if (loadError_) std::rethrow_exception(loadError_);
}

void PersistedStateBase::warnIfNotReady() const {
  if (ready_) return;
  log(QStringLiteral("Setting state when not ready can lead to unexpected results. Await the "
                     "ready future for safety."),
      LogFilterKind::warning);
}

void PersistedStateBase::onValueChanged() {
  if (keepsStoreUntouched_) return;
  switch (writeState_) {
    case WriteState::idle:
      scheduleWrite();
      return;
    case WriteState::scheduled:
      return;  // the scheduled write takes the newest value
    // Changes that arrive during a write only set dirty_, so any number of them produce exactly
    // one more write at its end.
    case WriteState::writing:
      dirty_ = true;
      return;
  }
}

void PersistedStateBase::scheduleWrite() {
  writeState_ = WriteState::scheduled;
  // Posting instead of writing at once lets several changes in the same turn collapse into a
  // single write of the last value.
  deferred_.post([this] { detach(write(), QStringLiteral("analytics state write")); });
}

QCoro::Task<> PersistedStateBase::write() {
  writeState_ = WriteState::writing;
  const std::optional<Json> json = currentJson();
  // Holding no value at write time is reported as InconsistentStateError for this key, and nothing
  // is written.
  if (!json) {
    report(std::make_exception_ptr(InconsistentStateError(key_)));
  } else if (json != inStore_) {
    // Counted only when the JSON differs from what the store holds, so a skipped write leaves
    // writeCount_ unchanged.
    ++writeCount_;
    try {
      QCoro::Task<> writing = store_->setPersisted(key_, *json);
      co_await std::move(writing);
      inStore_ = json;
    } catch (...) {
      inStore_.reset();  // a failed write may have left anything behind
      report(std::current_exception());
    }
  }
  // Reset to idle before the dirty check so that scheduleWrite starts from a clean state.
  writeState_ = WriteState::idle;
  if (dirty_) {
    dirty_ = false;
    scheduleWrite();
  }
}

void PersistedStateBase::report(std::exception_ptr error) const {
  if (onError_) onError_(std::move(error));
}

}  // namespace kestrix::analytics
