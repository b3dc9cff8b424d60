#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix::platform {

// A navigation request that cannot be carried out: an unknown route name, a page that does
// not build, a navigator without a QML engine. The history is left as it was.
class NavigationError : public std::runtime_error {
 public:
  explicit NavigationError(const QString& message);
};

}  // namespace kestrix::platform
