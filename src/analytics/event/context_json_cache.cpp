/*
 * Serialises a context again only when it differs from the copy kept from the last write.
 */
#include "analytics/event/context_json_cache.h"

namespace kestrix::analytics {

const std::string& ContextJsonCache::text(const Context& context) {
  if (!written_ || !(*written_ == context)) {
    text_ = context.toJson().dump();
    written_ = context;
  }
  return text_;
}

}  // namespace kestrix::analytics
