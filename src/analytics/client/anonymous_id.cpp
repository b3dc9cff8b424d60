#include "analytics/client/anonymous_id.h"

#include "analytics/client/eventline_analytics.h"

namespace kestrix::analytics {

QCoro::Task<QString> readAnonymousId(EventlineAnalytics& client) {
  QCoro::Task<UserInfoState::Value> reading = client.state().userInfo().state();
  const UserInfoState::Value userInfo = co_await std::move(reading);
  // A copy: QCoro moves from a non-const lvalue given to co_return, and the record is the
  // slice's shared one.
  QString anonymousId = userInfo->anonymousId;
  co_return anonymousId;
}

}  // namespace kestrix::analytics
