#include "analytics/event/raw_event_data.h"

#include <QDateTime>
#include <QUuid>
#include <limits>

namespace kestrix::analytics {

void applyRawEventData(RawEvent& event) {
  if (!event.messageId) event.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!event.timestamp) event.timestamp = formatEventTimestamp(std::chrono::system_clock::now());
}

QString formatEventTimestamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
  const qint64 seconds = micros >= 0 ? micros / 1000000 : (micros - 999999) / 1000000;
  const qint64 microsInSecond = micros - seconds * 1000000;
  // The local time of a whole second is kept: converting asks the system for the time zone
  // every time, which costs more than all the rest of an event, and every millisecond of a
  // second has that second's local time.
  thread_local qint64 keptSecond = std::numeric_limits<qint64>::min();
  thread_local QString keptLocalSecond;
  if (seconds != keptSecond) {
    keptLocalSecond = QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::LocalTime)
                          .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    keptSecond = seconds;
  }
  const int digits = microsInSecond % 1000 != 0 ? 6 : 3;
  qint64 fraction = digits == 6 ? microsInSecond : microsInSecond / 1000;
  QChar fractionDigits[6];
  for (int i = digits - 1; i >= 0; --i, fraction /= 10) {
    fractionDigits[i] = QChar(char16_t(u'0' + fraction % 10));
  }
  QString text;
  text.reserve(keptLocalSecond.size() + 1 + digits);
  text += keptLocalSecond;
  text += QLatin1Char('.');
  text.append(fractionDigits, digits);
  return text;
}

}  // namespace kestrix::analytics
