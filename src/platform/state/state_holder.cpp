/*
 * Implements StateHolder's closed flag and error hook; close() only sets the flag that
 * throwIfClosed checks.
 */
#include "platform/state/state_holder.h"

#include <stdexcept>
#include <string>

#include "platform/async/detach.h"

namespace kestrix::platform {

void StateHolder::close() { closed_ = true; }

void StateHolder::onError(std::exception_ptr error) {
  // The holder's class name labels the report.
  reportDetachedFailure(error, QString::fromUtf8(metaObject()->className()));
}

void StateHolder::throwIfClosed(const char* what) const {
  if (closed_) throw std::logic_error(std::string("Cannot ") + what + " after calling close");
}

}  // namespace kestrix::platform
