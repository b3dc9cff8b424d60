#pragma once

#include <QString>
#include <vector>

#include "app/guarded_start_up.h"

namespace kestrix {

// The guarded steps of start-up, in their order: crash reporting, local storage, remote
// configuration, the account backend client, install attribution (its attribution started,
// not awaited), analytics, bootstrap and the universal-link intake. Each step uses what the
// ones before it made. Local files go under `dataDirectory`.
std::vector<app::StartUpStep> startUpSteps(const QString& dataDirectory);

}  // namespace kestrix
