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

void InjectContext::inject(RawEvent& event, const std::shared_ptr<Context>& context) const {
  context->instanceId = instanceId_;
  ContextLibrary library;
  library.name = QStringLiteral("analytics-ios");
  library.version = QStringLiteral("1.0.0");
  context->library = std::move(library);
  event.context = context;
}

}  // namespace kestrix::analytics
