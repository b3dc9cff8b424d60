#pragma once

namespace kestrix::analytics {

// How the stored context was last brought up to date at start-up: made for the first time,
// or refreshed from a stored one.
enum class ContextUpdateType { initial = 0, refresh = 1 };

}  // namespace kestrix::analytics
