#pragma once

namespace kestrix::mobile {

// Registers the breach monitor's screens and types under the URI "Kestrix.Sarv" (the kit's
// and the dashboard's types too); safe to call more than once.
void registerSarvTypes();

}  // namespace kestrix::mobile
