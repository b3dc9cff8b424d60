/*
 * Registers the entry with the route holding its page while it is active, and only after QML has
 * completed it. It is removed again when it turns inactive or is destroyed.
 */
#include "platform/navigation/local_history_entry.h"

#include "platform/navigation/route.h"

namespace kestrix::platform {

LocalHistoryEntry::~LocalHistoryEntry() { leave(); }

void LocalHistoryEntry::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active_) {
    enter();
  } else {
    leave();
  }
  emit activeChanged();
}

void LocalHistoryEntry::componentComplete() {
  complete_ = true;
  if (active_) enter();
}

void LocalHistoryEntry::enter() {
  // Until QML has finished the page, the entry may not yet be inside it.
  if (!complete_ || route_) return;
  route_ = Route::holding(this);
  if (route_) route_->addLocalHistoryEntry(*this);
}

void LocalHistoryEntry::leave() {
  if (route_) route_->removeLocalHistoryEntry(*this);
  route_ = nullptr;
}

// Only forgets the route: active_ stays true, so setActive(true) changes nothing until active goes
// false first.
void LocalHistoryEntry::dismiss() {
  route_ = nullptr;
  emit dismissed();
}

}  // namespace kestrix::platform
