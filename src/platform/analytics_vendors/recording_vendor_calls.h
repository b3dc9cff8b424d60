#pragma once

#include <QStringList>
#include <vector>

#include "platform/analytics_vendors/vendor_call_sink.h"

namespace kestrix::platform {

// Keeps the calls made to a local service stand-in, for tests; a call named in `failing`
// fails (and is not kept).
class RecordingVendorCalls final : public VendorCallSink {
 public:
  std::vector<VendorCall> calls;
  QStringList failing;

  void take(const VendorCall& call) override;

  // The names of the calls taken, in order.
  QStringList names() const;
  // The arguments of every call named `name`, in order.
  std::vector<nlohmann::ordered_json> argumentsOf(const QString& name) const;
};

}  // namespace kestrix::platform
