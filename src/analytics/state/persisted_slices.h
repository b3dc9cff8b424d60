#pragma once

#include "analytics/event/context.h"
#include "analytics/state/deep_link_data.h"
#include "analytics/state/filters.h"
#include "analytics/state/persisted_state.h"
#include "analytics/state/user_info.h"

namespace kestrix::analytics {

// The four persisted slices of the client's state.
using FiltersState = PersistedState<Filters>;
using DeepLinkDataState = PersistedState<DeepLinkData>;
using UserInfoState = PersistedState<UserInfo>;
using ContextState = PersistedState<Context>;

}  // namespace kestrix::analytics
