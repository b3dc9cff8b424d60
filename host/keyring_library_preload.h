#pragma once

#include <thread>

namespace kestrix::host {

// Loads the desktop keyring's client library (and the libraries it pulls in) on a thread of
// its own while start-up runs, so the keyring probe on the main thread finds it loaded:
// mapping, relocating and initialising it is most of what a probe costs. Only the library is
// loaded there; every keyring call stays on the main thread.
class KeyringLibraryPreload {
 public:
  KeyringLibraryPreload();
  // Waits for the load to end.
  ~KeyringLibraryPreload();

  KeyringLibraryPreload(const KeyringLibraryPreload&) = delete;
  KeyringLibraryPreload& operator=(const KeyringLibraryPreload&) = delete;

 private:
  std::thread thread_;
};

}  // namespace kestrix::host
