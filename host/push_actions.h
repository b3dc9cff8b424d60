#pragma once

#include <QStringList>

namespace kestrix::host {

// The actions the App's push messages carry, in the App's order: the App acts on these only,
// so the `push` command and the device profile's "initialPushAction" take no other.
QStringList knownPushActions();

}  // namespace kestrix::host
