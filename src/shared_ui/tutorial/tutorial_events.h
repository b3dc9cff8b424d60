#pragma once

#include <QObject>
#include <QString>

namespace kestrix::shared_ui {

// The analytics of the feature tutorials: a step reports its analytics name joined with
// what happened ("Shown", "LearnMoreClick", "ButtonClick", ...), without properties, on the
// active analytics service. In QML the singleton `TutorialEvents`.
class TutorialEvents : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  static QString eventName(const QString& analyticsName, const QString& what) { return analyticsName + what; }

  Q_INVOKABLE void report(const QString& analyticsName, const QString& what) const;
};

}  // namespace kestrix::shared_ui
