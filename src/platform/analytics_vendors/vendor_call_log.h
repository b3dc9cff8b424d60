#pragma once

#include <QString>

#include "platform/analytics_vendors/vendor_call_sink.h"
#include "platform/async/clock.h"

namespace kestrix::platform {

// Shows what would be sent to one outside service: every call becomes one JSON line
// {"timestamp", "call", "arguments"} appended to `fileName` in `directory` (the
// application-support directory; created 0700 when missing, the file 0600). The arguments
// are redacted as the analytics log line is (redactedForLog).
class VendorCallLog final : public VendorCallSink {
 public:
  VendorCallLog(QString directory, QString fileName, Clock& clock = Clock::system());

  QString filePath() const;

  // Throws std::system_error when the directory or the file cannot be written.
  void take(const VendorCall& call) override;

 private:
  QString directory_;
  QString fileName_;
  Clock& clock_;
};

}  // namespace kestrix::platform
