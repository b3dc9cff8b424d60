#pragma once

namespace kestrix::core {

// Whether the breach monitor's list is the service's for the account signed in now: not
// loaded from each change of the account until a reload for it has ended (and while signed
// out), then loaded, or loadFailed when a reload could not be done. Only a loaded list is a
// verdict: its counts may read as safe or unsafe.
enum class SarvLoadState { notLoaded, loaded, loadFailed };

}  // namespace kestrix::core
