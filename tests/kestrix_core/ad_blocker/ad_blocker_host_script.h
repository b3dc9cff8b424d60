#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

#include <qcoro/qcorosignal.h>

#include "platform/ad_blocker/ad_blocker_channel.h"
#include "platform/async/completion_signal.h"
#include "platform/channels/binary_messenger.h"
#include "platform/channels/encodable_value.h"
#include "platform/channels/method_channel.h"

// The host's side of the ad-blocker channel as a test plays it: records every call, answers
// it with `answer` (throw PlatformException for an error reply) and, while `held`, keeps the
// answers back until release().
class AdBlockerHostScript {
 public:
  using EncodableValue = kestrix::platform::EncodableValue;
  using MethodCall = kestrix::platform::MethodCall;

  AdBlockerHostScript(kestrix::platform::BinaryMessenger& hostSide, const QString& prefix)
      : channel_(hostSide, kestrix::platform::adBlockerChannelName(prefix)) {
    channel_.setMethodCallHandler([this](MethodCall call) -> QCoro::Task<EncodableValue> {
      calls.append(call);
      if (held) {
        const auto gate = std::make_shared<kestrix::platform::CompletionSignal>();
        gates_.append(gate);
        co_await qCoro(gate.get(), &kestrix::platform::CompletionSignal::completed);
      }
      co_return answer(call);
    });
  }
  ~AdBlockerHostScript() { channel_.setMethodCallHandler({}); }

  // Lets the held calls answer; later calls answer at once.
  void release() {
    held = false;
    const QList<std::shared_ptr<kestrix::platform::CompletionSignal>> gates = std::exchange(gates_, {});
    for (const auto& gate : gates) gate->complete();
  }
  // Lets the oldest held call answer; the others and later calls stay held.
  void releaseOldest() { gates_.takeFirst()->complete(); }

  QStringList methods() const {
    QStringList names;
    for (const MethodCall& call : calls) names.append(call.method);
    return names;
  }

  // Calls the App the way the host does.
  QCoro::Task<EncodableValue> callApp(const QString& method, EncodableValue arguments) const {
    return channel_.invokeMethod(method, std::move(arguments));
  }

  std::function<EncodableValue(const MethodCall&)> answer = [](const MethodCall&) { return EncodableValue(); };
  QList<MethodCall> calls;
  bool held = false;

 private:
  kestrix::platform::MethodChannel channel_;
  QList<std::shared_ptr<kestrix::platform::CompletionSignal>> gates_;
};
