#pragma once

#include <memory>

#include "platform/analytics_vendors/vendor_call_sink.h"

namespace kestrix::platform {

// The common part of the local stand-ins of the outside analytics services: each call is
// handed to a sink instead of being sent.
class LocalVendorStandIn {
 protected:
  explicit LocalVendorStandIn(std::shared_ptr<VendorCallSink> sink) : sink_(std::move(sink)) {}

  // Hands the call to the sink; its failure is the call's.
  void record(const char* name, nlohmann::ordered_json arguments = nlohmann::ordered_json::object()) const {
    sink_->take(VendorCall{QString::fromLatin1(name), std::move(arguments)});
  }

 private:
  std::shared_ptr<VendorCallSink> sink_;
};

}  // namespace kestrix::platform
