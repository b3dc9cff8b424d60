#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "analytics/event/json_fields.h"
#include "analytics/state/store.h"
#include "analytics/utils/deferred_call_target.h"
#include "platform/async/completion_signal.h"

namespace kestrix::analytics {

// Loading and writing of one persisted slice, whatever its value type.
//
// Loading reads the stored object; when there is none, or what is stored is not a valid
// value (reported as ErrorLoadingStorage, so one bad file never blocks the client), the
// slice is made anew from its first value. A read that fails (StoreReadError) is tried once
// more; if it fails again it is reported, the slice runs on its first value for this run and
// writes nothing, so the stored value (the install's anonymous id, say) is kept for the next
// start. The slice is then ready.
//
// Every present value the slice takes is written back; the write runs from the event loop
// after the work already queued there, with the newest value, and changes that arrive while
// a write runs are coalesced into one more write. A failed write is reported; the next
// change writes again. The slice must outlive its writes (the file store finishes them
// within the task).
class PersistedStateBase {
 public:
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  virtual ~PersistedStateBase() = default;
  PersistedStateBase(const PersistedStateBase&) = delete;
  PersistedStateBase& operator=(const PersistedStateBase&) = delete;

  const QString& key() const { return key_; }

  // Starts loading; storage errors go to `onError`.
  void init(ErrorHandler onError);

  bool isReady() const { return ready_; }
  // Completes once, when the slice is ready.
  platform::CompletionSignal& readySignal() { return readySignal_; }
  // True when the loaded value came from the store rather than from the first-value maker.
  bool hadStoredValue() const { return hadStoredValue_; }
  // Set when even the first value could not be made; the slice then never becomes ready.
  std::exception_ptr loadError() const { return loadError_; }
  // Writes started so far; a value the store already holds is not written again.
  int writeCount() const { return writeCount_; }
  // True when the stored value could not be read: the slice then leaves the store alone.
  bool keepsStoreUntouched() const { return keepsStoreUntouched_; }

 protected:
  PersistedStateBase(QString key, std::shared_ptr<Store> store);

  // Sets the value read from the store; throws when `json` is not a valid value.
  virtual void setFromJson(const Json& json) = 0;
  // Makes the first value and sets it.
  virtual QCoro::Task<> setFirstValue() = 0;
  // The current value's JSON, nullopt when the slice holds none.
  virtual std::optional<Json> currentJson() const = 0;

  // The persistence listener: call it for every present value the slice takes.
  void onValueChanged();
  // Waits until the slice has loaded; rethrows the load error.
  QCoro::Task<> waitUntilLoaded();
  // Logs the warning for a value set before the slice is ready.
  void warnIfNotReady() const;
  // Expires when the slice is destroyed: a load resumed after that touches nothing.
  std::weak_ptr<const char> lifetime() const { return lifetime_; }

 private:
  enum class WriteState { idle, scheduled, writing };

  QCoro::Task<> load();
  // The stored object; a StoreReadError is tried again once.
  QCoro::Task<std::optional<Json>> readStored();
  void scheduleWrite();
  QCoro::Task<> write();
  void report(std::exception_ptr error) const;

  QString key_;
  std::shared_ptr<Store> store_;
  ErrorHandler onError_;
  bool ready_ = false;
  bool hadStoredValue_ = false;
  bool keepsStoreUntouched_ = false;
  std::exception_ptr loadError_;
  platform::CompletionSignal readySignal_;
  platform::CompletionSignal settled_;  // ready or failed
  WriteState writeState_ = WriteState::idle;
  bool dirty_ = false;
  int writeCount_ = 0;
  std::optional<Json> inStore_;  // what the store holds, as last read or written here
  DeferredCallTarget deferred_;
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>();
};

}  // namespace kestrix::analytics
