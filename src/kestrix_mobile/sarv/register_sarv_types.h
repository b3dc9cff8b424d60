#pragma once

namespace kestrix::mobile {

// Registers the breach monitor's screens and types under the URI "Kestrix.Sarv" (the kit's
// and the dashboard's types too): the screens' rules and models, SarvCubit and
// EmailSarvModel (provided, not creatable), the SarvListEmailState and SarvDestination
// values; safe to call more than once.
void registerSarvTypes();

}  // namespace kestrix::mobile
