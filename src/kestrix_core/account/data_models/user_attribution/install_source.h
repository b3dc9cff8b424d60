#pragma once

#include <functional>

#include <qcoro/qcorotask.h>

namespace kestrix::core {

// Where this install came from: a development build, a test-distribution build or the
// store. Only store installs count as production.
enum class InstallSource { debug, testDistribution, store };

// Asks the platform for the install source; may fail.
using InstallSourceQuery = std::function<QCoro::Task<InstallSource>()>;

// The install source this binary can tell by itself: debug for a build with assertions,
// store otherwise.
inline QCoro::Task<InstallSource> buildInstallSource() {
#ifdef NDEBUG
  co_return InstallSource::store;
#else
  co_return InstallSource::debug;
#endif
}

}  // namespace kestrix::core
