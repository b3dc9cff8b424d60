#pragma once

#include <stdexcept>
#include <string>

namespace kestrix::l10n {

// A catalogue file that does not match its schema: a missing key, a malformed plural,
// an unknown placeholder. Shipped catalogues never raise it; the lint test sees to that.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrix::l10n
