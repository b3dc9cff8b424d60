#pragma once

#include <QPointer>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "platform/async/clock.h"
#include "platform/async/completion_signal.h"
#include "platform/http/http_transport_exception.h"

namespace kestrix::mobile {

// How long a sign-in call may take before it counts as no connection.
inline constexpr std::chrono::seconds kAuthRequestTimeout{20};

namespace auth_request_detail {

template <typename T>
struct Outcome {
  std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
  std::exception_ptr error;
  platform::CompletionSignal settled;
};

template <typename T>
QCoro::Task<> settle(QCoro::Task<T> request, std::shared_ptr<Outcome<T>> outcome) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(request);
      outcome->value = true;
    } else {
      outcome->value.emplace(co_await std::move(request));
    }
  } catch (...) {
    outcome->error = std::current_exception();
  }
  outcome->settled.complete();
}

}  // namespace auth_request_detail

// Awaits `request` for at most kAuthRequestTimeout on `clock`. A transport failure (no
// connection, a failed or aborted request, the HTTP client's own time-out) or running out of
// time raises AccountException(noInternet); the request is not cancelled then and its late
// answer is dropped. Any other failure passes through unchanged.
template <typename T>
QCoro::Task<T> authRequest(platform::Clock& clock, QCoro::Task<T> request) {
  using namespace auth_request_detail;
  auto outcome = std::make_shared<Outcome<T>>();
  // QCoro tasks run on when dropped: the request settles the outcome whenever it ends.
  settle(std::move(request), outcome);
  bool timedOut = false;
  platform::TimerHandle timer;
  if (!outcome->settled.isCompleted()) {
    auto* settled = &outcome->settled;
    timer = clock.singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(kAuthRequestTimeout), settled,
                             [&timedOut, settled] {
                               timedOut = true;
                               emit settled->completed();
                             });
    co_await qCoro(settled, &platform::CompletionSignal::completed);
    timer.cancel();
  }
  if (timedOut && !outcome->error && !outcome->value) throw core::AccountException(core::ErrorType::noInternet);
  if (outcome->error) {
    try {
      std::rethrow_exception(outcome->error);
    } catch (const platform::HttpTransportException&) {
      throw core::AccountException(core::ErrorType::noInternet);
    }
  }
  if constexpr (!std::is_void_v<T>) {
    T value = std::move(*outcome->value);
    co_return value;
  }
}

}  // namespace kestrix::mobile
