#pragma once

namespace kestrix::fakes {

// The link of the simulated home Wi-Fi network, which only a network namespace the fakes
// make holds (fakes::HomeNetwork::enter); no real machine names a link so. Local servers may
// listen on its addresses as on loopback ones.
inline constexpr char kSimulatedWifiLink[] = "kxwifi0";

}  // namespace kestrix::fakes
