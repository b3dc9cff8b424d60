#pragma once

#include "analytics/event/context.h"
#include "analytics/event/user_traits.h"
#include "analytics/native_context/native_context.h"

namespace kestrix::analytics {

// The event context made from the native one: absent texts become empty texts, absent
// network flags false, an absent screen size 0; the device's optional fields and the
// density stay as they are; `traits` become the context's traits; no instance id; every
// record starts with an empty custom map.
Context contextFromNative(const NativeContext& native, UserTraits traits);

}  // namespace kestrix::analytics
