#pragma once

#include <QString>

namespace kestrix::fakes {

// A network of hosts that never answer, for sweeps that must wait out their time-out
// without reaching any real network: moves the calling process (call it before any thread
// starts) into a network namespace of its own, with its loopback up and a link whose
// address is 127.1.0.1/24; every other host of 127.1.0.0/24 is silent (packets to them
// leave on a link with nobody at its other end). Needs root, or unprivileged user
// namespaces, and the "ip" tool. Answers empty when done, otherwise why it could not be made.
QString enterNetworkWithSilentHosts();

}  // namespace kestrix::fakes
