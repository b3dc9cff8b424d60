/*
 * Implements AnalyticsPlatform in memory. getContext records each query and its collectDeviceId
 * flag, then returns answer(), either at once or, while hold is set, only after release()
 * completes the gate. The gate never reopens, so queries after release() do not wait. listenLinks
 * counts listeners and subscribes them to links, so a test delivers link items by sending on that
 * broadcast.
 */
#pragma once

#include <QObject>
#include <functional>
#include <stdexcept>

#include <qcoro/qcorosignal.h>

#include "analytics/native_context/analytics_platform.h"
#include "platform/async/completion_signal.h"

namespace kestrix::analytics::test {

// A native side in memory: answers context queries from `answer` (at once, or only after
// release() while `hold` is set) and delivers the link items a test adds.
class FakeAnalyticsPlatform : public AnalyticsPlatform {
 public:
  // Version and build are parameters, so a test can answer with a different app version from the
  // default.
  static NativeContext sampleContext(const QString& version = QStringLiteral("2.1.0"),
                                     const QString& build = QStringLiteral("210")) {
    NativeContext context;
    context.app = NativeContextApp{build, QStringLiteral("Kestrix Anti Spy"),
                                   QStringLiteral("app.kestrix.antispy"), version};
    context.device.manufacturer = QStringLiteral("Apple");
    context.device.model = QStringLiteral("iPhone15,2");
    context.device.name = QStringLiteral("iPhone");
    context.device.type = QStringLiteral("ios");
    context.library = NativeContextLibrary{QStringLiteral("native"), QStringLiteral("9")};
    context.locale = QStringLiteral("en-US");
    context.network = NativeContextNetwork{false, true, std::nullopt};
    context.os = NativeContextOS{QStringLiteral("iOS"), QStringLiteral("17.4")};
    context.screen = NativeContextScreen{844, 390, 3.0};
    context.timezone = QStringLiteral("Europe/Berlin");
    return context;
  }

  // Called after any wait, so a replacement made while a query is held decides that query's
  // answer.
  std::function<NativeContext()> answer = [] { return sampleContext(); };
  bool hold = false;
  int queries = 0;
  // One entry per query, in order, so it always has queries elements.
  std::vector<bool> flags;

  void release() { gate_.complete(); }

  QCoro::Task<NativeContext> getContext(bool collectDeviceId) override {
    ++queries;
    flags.push_back(collectDeviceId);
    if (hold && !gate_.isCompleted())
      co_await qCoro(&gate_, &platform::CompletionSignal::completed);
    co_return answer();
  }

  platform::Subscription listenLinks(QObject* context,
                                     std::function<void(const LinkStreamItem&)> onItem) override {
    ++linkListeners;
    return links.listen(context, std::move(onItem));
  }

  int linkListeners = 0;
  platform::Broadcast<LinkStreamItem> links;

 private:
  platform::CompletionSignal gate_;
};

}  // namespace kestrix::analytics::test
