#pragma once

#include <QJsonObject>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "fakes/state_not_kept.h"

namespace kestrix::fakes {

// The changes of a local service's memory (`Memory`: all it holds, cheap to copy, as Qt's
// containers share their data until one is written), kept before they count. After a change,
// what the service keeps of its memory (`state`: its file's JSON) is written whole when it
// differs from what was last written; a change whose state cannot be written is undone, so
// what the service answers and what its file holds agree. Without a writer (a test's server)
// the changes stay in memory.
template <typename Memory>
class KeptChanges {
 public:
  // Writes a whole state where the service keeps it; throws StateNotKept when it cannot.
  using Write = std::function<void(const QJsonObject& state)>;

  KeptChanges(Memory& memory, std::function<QJsonObject()> state) : memory_(memory), state_(std::move(state)) {}
  KeptChanges(const KeptChanges&) = delete;
  KeptChanges& operator=(const KeptChanges&) = delete;

  // Keeps every change from now on with `write`; the state now is what the file holds.
  void keepWith(Write write) {
    write_ = std::move(write);
    written_ = state_();
  }

  // Runs `work`, which may change the memory, and answers what it answers once the change is
  // kept. When `work` throws, or its change cannot be written (StateNotKept), the memory is
  // put back as it was and the exception goes on. A change made inside another is kept or
  // undone with it.
  template <typename Work>
  std::invoke_result_t<Work&> change(Work&& work) {
    if (changing_) return work();
    Scope scope(*this);
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
      work();
      scope.keep();
    } else {
      auto answer = work();
      scope.keep();
      return answer;
    }
  }

  // Runs `work` as change() does, but what it changed stays in memory when it cannot be
  // written: for what the service makes again at every start, such as forgetting an account
  // that is gone. Answers why it is not kept, or nothing; the next change writes it along.
  template <typename Work>
  std::optional<StateNotKept> changeEvenIfNotKept(Work&& work) {
    if (changing_) {
      work();
      return std::nullopt;
    }
    Scope scope(*this);
    work();
    return scope.keepInMemory();
  }

  // Writes what the memory holds when the file does not hold it yet (a change that stood
  // without being kept, changeEvenIfNotKept()); throws StateNotKept when it still cannot.
  void keepWhatIsHeld() {
    if (std::optional<StateNotKept> notKept = write(state_())) throw *notKept;
  }

  // Runs `then` once the change running now is kept (at once when none runs), never when it
  // is undone.
  void afterKept(std::function<void()> then) {
    if (changing_) {
      pending_.push_back(std::move(then));
    } else {
      then();
    }
  }

 private:
  // One change: the memory before it, put back unless the change is kept.
  class Scope {
   public:
    explicit Scope(KeptChanges& changes)
        : changes_(changes), before_(changes.memory_), stateBefore_(changes.state_()) {
      changes_.changing_ = true;
    }
    ~Scope() {
      if (changes_.changing_) {
        changes_.memory_ = before_;
        changes_.pending_.clear();
        changes_.changing_ = false;
      }
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Writes the change, or throws StateNotKept when it cannot (the destructor then undoes
    // it). A change that left the state as it was stands even when the write it tried for an
    // earlier one (changeEvenIfNotKept) fails again: it has nothing to undo.
    void keep() {
      const QJsonObject state = changes_.state_();
      std::optional<StateNotKept> notKept = changes_.write(state);
      if (notKept && state != stateBefore_) throw *notKept;
      commit();
    }
    // Writes the change and lets it stand whether or not it can be written; answers why not.
    std::optional<StateNotKept> keepInMemory() {
      std::optional<StateNotKept> notKept = changes_.write(changes_.state_());
      commit();
      return notKept;
    }

   private:
    void commit() {
      changes_.changing_ = false;
      std::vector<std::function<void()>> pending = std::move(changes_.pending_);
      changes_.pending_.clear();
      for (const auto& then : pending) then();
    }

    KeptChanges& changes_;
    const Memory before_;
    const QJsonObject stateBefore_;
  };

  // Writes `state` unless the file holds it already; answers why it cannot.
  std::optional<StateNotKept> write(const QJsonObject& state) {
    if (!write_ || state == written_) return std::nullopt;
    try {
      write_(state);
    } catch (const StateNotKept& notKept) {
      return notKept;
    }
    written_ = state;
    return std::nullopt;
  }

  Memory& memory_;
  std::function<QJsonObject()> state_;
  Write write_;
  QJsonObject written_;  // what the file holds
  bool changing_ = false;
  std::vector<std::function<void()>> pending_;  // afterKept() of the change running now
};

}  // namespace kestrix::fakes
