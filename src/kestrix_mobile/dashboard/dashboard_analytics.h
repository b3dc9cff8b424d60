#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// The QML singleton `DashboardAnalytics`: the dashboard screens' events without
// properties ("ScoreWidgetClick", "ScoreDetailsClick").
class DashboardAnalytics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void track(const QString& eventName) const;
};

}  // namespace kestrix::mobile
