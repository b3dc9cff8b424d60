#include "analytics/client/inject_context.h"

#include "analytics/client/eventline_analytics.h"

namespace kestrix::analytics {

QCoro::Task<EventPtr> InjectContext::execute(EventPtr event) {
  ContextState& slice = analytics()->state().context();
  if (!slice.isReady()) {
    QCoro::Task<std::shared_ptr<Context>> reading = slice.state();
    co_await std::move(reading);
  }
  inject(*event, slice.value());
  co_return event;
}

std::optional<EventPtr> InjectContext::executeNow(const EventPtr& event) {
  const ContextState& slice = analytics()->state().context();
  if (!slice.isReady()) return std::nullopt;
  inject(*event, slice.value());
  return event;
}

namespace {

const ContextLibrary& library() {
  static const ContextLibrary record = [] {
    ContextLibrary made;
    made.name = QStringLiteral("analytics-ios");
    made.version = QStringLiteral("1.0.0");
    return made;
  }();
  return record;
}

}  // namespace

// The stored context keeps both from the first event on; they are written again only when
// they differ (a library record allocates its custom map).
void InjectContext::inject(RawEvent& event, const std::shared_ptr<Context>& context) const {
  if (context->instanceId != instanceId_) context->instanceId = instanceId_;
  if (!(context->library == library())) context->library = library();
  event.context = context;
}

}  // namespace kestrix::analytics
