/*
 * execute() defaults to executeNow()'s answer and otherwise passes the event on unchanged. The
 * default executeNow() always answers nothing.
 */
#include "analytics/client/plugin.h"

namespace kestrix::analytics {

QCoro::Task<EventPtr> Plugin::execute(EventPtr event) {
  std::optional<EventPtr> now = executeNow(event);
  co_return now ? std::move(*now) : std::move(event);
}

std::optional<EventPtr> Plugin::executeNow(const EventPtr&) { return std::nullopt; }

}  // namespace kestrix::analytics
