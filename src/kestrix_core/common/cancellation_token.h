#pragma once

namespace kestrix::core {

// Cooperative cancellation: the owner of a long operation creates a token, the operation
// checks it between steps. Cancelling is one-way and happens at most once.
class CancellationToken {
 public:
  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }
  // Throws CancelledException when cancelled.
  void throwIfCancelled() const;

 private:
  bool cancelled_ = false;
};

}  // namespace kestrix::core
