#pragma once

namespace kestrix::host {

// With the environment variable KESTRIX_QML_FAULT_LOG naming a file, every QML fault the
// host logs (a TypeError, ReferenceError, "Unable to assign" or binding loop, see
// platform::isQmlFault) is also appended to that file, one line each, so the host tests
// can fail on them. Every message still reaches the log as before. Without the variable it
// does nothing.
void installQmlFaultLog();

}  // namespace kestrix::host
