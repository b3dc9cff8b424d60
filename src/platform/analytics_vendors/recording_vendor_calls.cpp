/*
 * Collects calls in memory for tests and lets them be read back in order or filtered by name.
 */
#include "platform/analytics_vendors/recording_vendor_calls.h"

#include <stdexcept>

namespace kestrix::platform {

void RecordingVendorCalls::take(const VendorCall& call) {
  // A name listed in failing throws before the push, so refused calls never appear in calls.
  if (failing.contains(call.name)) throw std::runtime_error(call.name.toStdString() + " refused");
  calls.push_back(call);
}

QStringList RecordingVendorCalls::names() const {
  QStringList result;
  for (const VendorCall& call : calls) result.append(call.name);
  return result;
}

std::vector<nlohmann::ordered_json> RecordingVendorCalls::argumentsOf(const QString& name) const {
  std::vector<nlohmann::ordered_json> result;
  for (const VendorCall& call : calls) {
    // Exact name match; a name never called gives an empty vector.
    if (call.name == name) result.push_back(call.arguments);
  }
  return result;
}

}  // namespace kestrix::platform
