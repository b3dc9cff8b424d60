#include "analytics/event/raw_event_data.h"

#include <QDateTime>
#include <QUuid>

namespace kestrix::analytics {

void applyRawEventData(RawEvent& event) {
  if (!event.messageId) event.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!event.timestamp) event.timestamp = formatEventTimestamp(std::chrono::system_clock::now());
}

QString formatEventTimestamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
  const qint64 millis = micros >= 0 ? micros / 1000 : (micros - 999) / 1000;
  const qint64 extraMicros = micros - millis * 1000;
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime);
  QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  if (extraMicros != 0) text += QStringLiteral("%1").arg(extraMicros, 3, 10, QLatin1Char('0'));
  return text;
}

}  // namespace kestrix::analytics
