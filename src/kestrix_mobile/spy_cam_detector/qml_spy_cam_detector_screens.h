#pragma once

#include <QObject>
#include <QPointer>

#include "kestrix_mobile/spy_cam_detector/spy_cam_detector_screens.h"

namespace kestrix::mobile {

// The screens of a QML SpyCamDetectorScreens object: its functions openTutorial(context,
// fromTutorialButton), openPermissionSheet(context) and openPage(context) answer the route
// they pushed, whose completion ends the wait. A missing object or route answers at once.
class QmlSpyCamDetectorScreens final : public SpyCamDetectorScreens {
 public:
  explicit QmlSpyCamDetectorScreens(QObject* screens) : screens_(screens) {}

  QCoro::Task<QVariant> showTutorial(QQuickItem* context, bool fromTutorialButton) override;
  QCoro::Task<> showPermissionSheet(QQuickItem* context, platform::CompletionSignal& closeRequest) override;
  QCoro::Task<> showPage(QQuickItem* context) override;

 private:
  QPointer<QObject> screens_;
};

}  // namespace kestrix::mobile
