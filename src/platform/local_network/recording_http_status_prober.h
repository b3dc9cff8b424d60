#pragma once

#include <QHash>
#include <QStringList>

#include "platform/local_network/http_status_prober.h"

namespace kestrix::platform {

// A prober for tests: answers each host number with the outcome set for it (refused when
// none is set) and records every call in order ("fetch 10.0.0.3", "connect 10.0.0.5").
class RecordingHttpStatusProber final : public HttpStatusProber {
 public:
  void setOutcome(int number, ProbeOutcome outcome) { outcomes_.insert(number, outcome); }
  const QStringList& calls() const { return calls_; }
  void setPort(quint16 port) { port_ = port; }

  QCoro::Task<ProbeOutcome> fetchStatus(Subnet24 subnet, int number) override {
    co_return answer(QStringLiteral("fetch "), subnet, number);
  }
  QCoro::Task<ProbeOutcome> tryConnect(Subnet24 subnet, int number) override {
    co_return answer(QStringLiteral("connect "), subnet, number);
  }
  quint16 port() const override { return port_; }

 private:
  ProbeOutcome answer(const QString& call, const Subnet24& subnet, int number) {
    calls_ << call + subnet.host(number).toString();
    return outcomes_.value(number, ProbeOutcome{std::nullopt, ProbeFailure::refused});
  }

  QHash<int, ProbeOutcome> outcomes_;
  QStringList calls_;
  quint16 port_ = 80;
};

}  // namespace kestrix::platform
