/*
 * Throws CancelledException from the token's check; after cancel() every later check throws.
 */
#include "kestrix_core/common/cancellation_token.h"

#include "kestrix_core/common/cancelled_exception.h"

namespace kestrix::core {

void CancellationToken::throwIfCancelled() const {
  if (cancelled_) throw CancelledException();
}

}  // namespace kestrix::core
