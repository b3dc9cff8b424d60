#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <chrono>

namespace kestrix::shared_ui {

// What a feature hands to the scan page: its page name ("SpywareScanAnimation", ...), the
// app-bar title (the feature's localised name), the step texts and the total animation
// time, drawn by the dashboard repository for each showing. Some callers also pass a stop
// text; the page has no stop control and does not show it.
struct FeatureScanRequest {
  QString pageName;
  QString title;
  QStringList steps;
  std::chrono::milliseconds totalTime{0};
  QString stopText;

  // The route arguments the page reads (pageName, title, steps, totalTime in ms).
  QVariantMap toArguments() const;
};

}  // namespace kestrix::shared_ui
