#pragma once

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_core/device/max_mind_network_data_resolver.h"
#include "kestrix_core/device/user_info.h"
#include "platform/async/shared_task.h"

namespace kestrix::core {

// Finds out once per process in which country the user is. The first question starts the
// one lookup; every later or concurrent question shares its answer, also when it was the
// default record of a failed lookup (nothing is retried).
class CountryResolver {
 public:
  explicit CountryResolver(std::shared_ptr<MaxMindNetworkDataResolver> resolver)
      : resolver_(std::move(resolver)) {}

  // Never fails.
  QCoro::Task<UserInfo> resolveUserLocation();
  // The country code is "US", "CA" or "AU" (case-sensitive).
  QCoro::Task<bool> isUserInSelectedCounties();
  // The country code is "US".
  QCoro::Task<bool> isUserInUsa();

 private:
  std::shared_ptr<MaxMindNetworkDataResolver> resolver_;
  std::optional<platform::SharedTask<UserInfo>> lookup_;
};

}  // namespace kestrix::core
