/*
 * A DestinationPlugin that keeps each track and identify event in arrival order in events, each
 * settings update in updates, and counts flush() calls. trackedNames() and propertiesOf() read
 * back from events, checking the type before the cast to TrackEvent. Only track honors failWith,
 * and it throws before recording, so a failed event never appears in events.
 */
#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "analytics/client/destination_plugin.h"

namespace kestrix::analytics::test {

// A destination that records the events and settings it receives; `failWith` makes its
// track handler throw.
class RecordingDestination : public DestinationPlugin {
 public:
  explicit RecordingDestination(QString key) : DestinationPlugin(std::move(key)) {}

  std::vector<EventPtr> events;
  std::vector<Json> updates;
  QString failWith;
  int flushes = 0;

  void update(const Json& settings) override { updates.push_back(settings); }

  QCoro::Task<EventPtr> track(std::shared_ptr<TrackEvent> event) override {
    if (!failWith.isEmpty()) throw std::runtime_error(failWith.toStdString());
    events.push_back(event);
    co_return event;
  }

  QCoro::Task<EventPtr> identify(std::shared_ptr<IdentifyEvent> event) override {
    events.push_back(event);
    co_return event;
  }

  QCoro::Task<> flush() override {
    ++flushes;
    co_return;
  }

  // Names of the track events in arrival order; identify events are skipped.
  QStringList trackedNames() const;
  // The properties of the last track event called `name`, as JSON text.
  QString propertiesOf(const QString& name) const;
};

inline QStringList RecordingDestination::trackedNames() const {
  QStringList names;
  for (const EventPtr& event : events) {
    if (event->type() == EventType::track)
      names.append(static_cast<const TrackEvent&>(*event).event);
  }
  return names;
}

inline QString RecordingDestination::propertiesOf(const QString& name) const {
  // Scans from the newest event, so the last track with that name wins.
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    if ((*it)->type() != EventType::track) continue;
    const auto& track = static_cast<const TrackEvent&>(**it);
    if (track.event == name)
      return QString::fromStdString(track.properties ? track.properties->dump() : "null");
  }
  // A readable marker rather than an empty string, so a failed comparison shows that the event
  // never arrived.
  return QStringLiteral("(not tracked)");
}

}  // namespace kestrix::analytics::test
