#include "keyring_library_preload.h"

#include <QLibrary>

namespace kestrix::host {

KeyringLibraryPreload::KeyringLibraryPreload()
    : thread_([] {
        // A library that is missing is simply not there to find later either; the probe
        // then answers as before. A loaded library stays loaded.
        QLibrary library(QStringLiteral("secret-1"), 0);
        library.load();
      }) {}

KeyringLibraryPreload::~KeyringLibraryPreload() { thread_.join(); }

}  // namespace kestrix::host
