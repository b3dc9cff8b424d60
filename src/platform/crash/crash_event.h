#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace kestrix::platform {

// One failure handed to the crash reporter.
struct CrashEvent {
  QString errorType;  // readable name of the error's type
  QString message;    // the error's text
  QString stackTrace; // empty when the caller has none
  QVariantMap hint;   // extra data for this event only
  QMap<QString, QString> tags;  // scope tags of this event only; they win over global tags
};

}  // namespace kestrix::platform
