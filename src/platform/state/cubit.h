#pragma once

#include <utility>

#include "platform/state/state_holder.h"

namespace kestrix::platform {

// A method-driven state holder. States are immutable values; a state equal to the current
// one is not emitted unless the holder asks for every emission to count.
template <typename State>
class Cubit : public StateHolder {
 public:
  explicit Cubit(State initial, QObject* parent = nullptr)
      : StateHolder(parent), state_(std::move(initial)) {}

  const State& state() const { return state_; }

 protected:
  void emitState(State next) {
    throwIfClosed("emit new states");
    if (!emitsEqualStates_ && next == state_) return;
    onChange(state_, next);
    state_ = std::move(next);
    emit stateChanged();
  }

  // Called before every change with the current and the next state.
  virtual void onChange(const State& /*current*/, const State& /*next*/) {}

  void setEmitsEqualStates(bool value) { emitsEqualStates_ = value; }

  // Sets the state without notifying anyone: for restoring a stored state at creation.
  void restoreState(State restored) { state_ = std::move(restored); }

 private:
  State state_;
  bool emitsEqualStates_ = false;
};

}  // namespace kestrix::platform
