#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <chrono>

namespace kestrix::shared_ui {

// What the scan page is shown with: its page name ("SpywareScanAnimation", ...), the
// app-bar title (the feature's localised name), the step texts and the total animation
// time, which has no default: the dashboard repository draws it for each showing (features
// go through showFeatureScanAnimation, which fills title and time). Some callers also pass
// a stop text; the page has no stop control and does not show it.
struct FeatureScanRequest {
  FeatureScanRequest(QString pageName, QString title, QStringList steps, std::chrono::milliseconds totalTime,
                     QString stopText = {})
      : pageName(std::move(pageName)),
        title(std::move(title)),
        steps(std::move(steps)),
        totalTime(totalTime),
        stopText(std::move(stopText)) {}

  QString pageName;
  QString title;
  QStringList steps;
  std::chrono::milliseconds totalTime;
  QString stopText;

  // The route arguments the page reads (pageName, title, steps, totalTime in ms).
  QVariantMap toArguments() const;
};

}  // namespace kestrix::shared_ui
