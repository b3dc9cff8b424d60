#pragma once

namespace kestrix::mobile {

// Registers the breach monitor's types for QML (module Kestrix.Sarv 1.0): SarvCubit and
// EmailSarvModel (provided, not creatable) and the SarvListEmailState and SarvDestination
// values.
void registerSarvTypes();

}  // namespace kestrix::mobile
