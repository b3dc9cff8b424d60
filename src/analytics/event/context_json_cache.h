#pragma once

#include <optional>
#include <string>

#include "analytics/event/context.h"

namespace kestrix::analytics {

// The JSON text of a context, written again only when the context is no longer equal to the
// one it was written from. Contexts are plain records changed in place (every event shares
// the stored one, and plugins write into it), so no setter can announce a change: the cache
// keeps a copy of what it wrote and compares the whole record, custom keys included.
class ContextJsonCache {
 public:
  const std::string& text(const Context& context);

 private:
  std::optional<Context> written_;
  std::string text_;
};

}  // namespace kestrix::analytics
