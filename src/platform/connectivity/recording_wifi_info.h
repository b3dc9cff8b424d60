#pragma once

#include <QStringList>
#include <exception>

#include "platform/connectivity/wifi_info.h"

namespace kestrix::platform {

// Wi-Fi facts for tests: answers the facts set on it, records every question in order
// ("wifiIPv4", "wifiName") and, while a failure is set, fails every question with it.
class RecordingWifiInfo final : public WifiInfo {
 public:
  RecordingWifiInfo(std::optional<QString> ipv4 = std::nullopt, std::optional<QString> name = std::nullopt)
      : ipv4_(std::move(ipv4)), name_(std::move(name)) {}

  void setFacts(std::optional<QString> ipv4, std::optional<QString> name) {
    ipv4_ = std::move(ipv4);
    name_ = std::move(name);
  }
  // Every later question throws `failure`; a null pointer makes them answer again.
  void setFailure(std::exception_ptr failure) { failure_ = std::move(failure); }
  const QStringList& questions() const { return questions_; }

  QCoro::Task<std::optional<QString>> wifiIPv4() override { return answer(QStringLiteral("wifiIPv4"), ipv4_); }
  QCoro::Task<std::optional<QString>> wifiName() override { return answer(QStringLiteral("wifiName"), name_); }

 private:
  QCoro::Task<std::optional<QString>> answer(QString question, std::optional<QString> fact) {
    questions_ << question;
    if (failure_) std::rethrow_exception(failure_);
    co_return fact;
  }

  std::optional<QString> ipv4_;
  std::optional<QString> name_;
  std::exception_ptr failure_;
  QStringList questions_;
};

}  // namespace kestrix::platform
