#pragma once

#include <memory>

#include <qcoro/qcorosignal.h>

#include "platform/async/completion_signal.h"
#include "platform/http/http_client.h"

namespace kestrix::analytics::test {

// A server that stays silent until the test lets it speak: every request waits until
// release(), then gets `response`.
class HeldHttpClient : public platform::HttpClient {
 public:
  platform::HttpResponse response{200, QStringLiteral("OK"), {}, R"({"integrations":{"Fetched":{}}})"};
  int requestCount = 0;

  void release() { gate_->complete(); }

  QCoro::Task<platform::HttpResponse> send(platform::HttpRequest) override {
    ++requestCount;
    const std::shared_ptr<platform::CompletionSignal> gate = gate_;
    if (!gate->isCompleted()) co_await qCoro(gate.get(), &platform::CompletionSignal::completed);
    co_return response;
  }

 private:
  std::shared_ptr<platform::CompletionSignal> gate_ = std::make_shared<platform::CompletionSignal>();
};

}  // namespace kestrix::analytics::test
