#pragma once

#include <QObject>
#include <QString>

namespace kestrix::mobile {

// The QML singleton `ActivationAnalytics`: the events of the walkthrough's and the
// call-to-action's pages that no shared button sends ("CTAWebShown", "CTAWebClosePressed").
class ActivationAnalytics : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Q_INVOKABLE void track(const QString& eventName) const;
};

}  // namespace kestrix::mobile
