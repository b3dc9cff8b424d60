/*
 * Answers country questions from one geo lookup, started on the first call and kept in lookup_, so
 * later and overlapping callers await the same result.
 */
#include "kestrix_core/device/country_resolver.h"

#include <QStringList>

namespace kestrix::core {
namespace {

// Keeps the resolver alive for as long as its lookup runs.
QCoro::Task<UserInfo> lookUp(std::shared_ptr<MaxMindNetworkDataResolver> resolver) {
  co_return co_await resolver->getUserCountryCode();
}

}  // namespace

QCoro::Task<UserInfo> CountryResolver::resolveUserLocation() {
  // Only the first call creates the task. lookUp takes its own copy of the shared_ptr, so the
  // resolver stays alive while the request runs.
  if (!lookup_) lookup_.emplace(lookUp(resolver_));
  // The shared task is copied into a local before awaiting, so the awaited handle does not depend
  // on the member during the suspension.
  const platform::SharedTask<UserInfo> lookup = *lookup_;
  co_return co_await lookup.result();
}

QCoro::Task<bool> CountryResolver::isUserInSelectedCounties() {
  static const QStringList selected{QStringLiteral("US"), QStringLiteral("CA"),
                                    QStringLiteral("AU")};
  const UserInfo info = co_await resolveUserLocation();
  // The comparison is exact: the default UserInfo of a failed lookup has an empty code and answers
  // false.
  co_return selected.contains(info.countryCode);
}

QCoro::Task<bool> CountryResolver::isUserInUsa() {
  const UserInfo info = co_await resolveUserLocation();
  co_return info.countryCode == QLatin1String("US");
}

}  // namespace kestrix::core
