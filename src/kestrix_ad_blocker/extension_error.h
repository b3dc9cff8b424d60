#pragma once

#include <QString>

namespace kestrix::ad_blocker {

// The error object an extension hands to its context when it cancels a request:
// a domain naming the error type and the code of the case within it.
struct ExtensionError {
  QString domain;
  int code = 0;

  friend bool operator==(const ExtensionError&, const ExtensionError&) = default;
};

}  // namespace kestrix::ad_blocker
