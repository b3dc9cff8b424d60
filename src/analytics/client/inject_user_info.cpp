#include "analytics/client/inject_user_info.h"

#include "analytics/client/eventline_analytics.h"
#include "analytics/event/event_merge.h"
#include "analytics/event/identify_event.h"

namespace kestrix::analytics {
namespace {

std::optional<UserTraits> combinedTraits(const std::optional<UserTraits>& newer,
                                         const std::optional<UserTraits>& older) {
  if (newer && older) return mergeUserTraits(*newer, *older);
  return newer ? newer : older;
}

// Merges an identify event's traits with the stored ones and stores the new user record.
// Kept out of `execute`, whose coroutine frame would otherwise hold these records for every
// event of every kind.
void identifyUser(IdentifyEvent& identify, const UserInfo& stored, UserInfoState& slice) {
  std::optional<UserTraits> traits = combinedTraits(identify.traits, stored.userTraits);
  UserInfo updated;
  updated.anonymousId = identify.anonymousId.value_or(stored.anonymousId);
  updated.userId = identify.userId ? identify.userId : stored.userId;
  updated.userTraits = traits;
  updated.groupTraits = stored.groupTraits;
  slice.setState(std::move(updated));
  identify.traits = std::move(traits);
}

}  // namespace

QCoro::Task<EventPtr> InjectUserInfo::execute(EventPtr event) {
  UserInfoState& slice = analytics()->state().userInfo();
  if (!slice.isReady()) {
    QCoro::Task<std::shared_ptr<UserInfo>> reading = slice.state();
    co_await std::move(reading);
  }
  inject(*event, slice.value());
  co_return event;
}

std::optional<EventPtr> InjectUserInfo::executeNow(const EventPtr& event) {
  const UserInfoState& slice = analytics()->state().userInfo();
  if (!slice.isReady()) return std::nullopt;
  inject(*event, slice.value());
  return event;
}

// `stored` is held by value: an identify event replaces the slice's record.
void InjectUserInfo::inject(RawEvent& event, std::shared_ptr<UserInfo> stored) {
  event.anonymousId = stored->anonymousId;
  if (event.type() == EventType::identify) {
    identifyUser(static_cast<IdentifyEvent&>(event), *stored, analytics()->state().userInfo());
  }
  if (!event.userId) event.userId = stored->userId;
  if (!event.anonymousId) event.anonymousId = stored->anonymousId;
}

}  // namespace kestrix::analytics
