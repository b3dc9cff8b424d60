#pragma once

#include <QVariant>

#include <qcoro/qcorotask.h>

#include "platform/async/completion_signal.h"

class QQuickItem;

namespace kestrix::mobile {

// Opens the hidden-camera detector's screens over `context` (an item of the caller); each
// call answers once its screen has closed.
class SpyCamDetectorScreens {
 public:
  virtual ~SpyCamDetectorScreens() = default;

  // The five-page tutorial sheet: true when closed by "Got it", null otherwise.
  virtual QCoro::Task<QVariant> showTutorial(QQuickItem* context, bool fromTutorialButton) = 0;
  // The permission sheet; it also closes when `closeRequest` completes.
  virtual QCoro::Task<> showPermissionSheet(QQuickItem* context, platform::CompletionSignal& closeRequest) = 0;
  // The detector page, under the route name "SpyCamDetector".
  virtual QCoro::Task<> showPage(QQuickItem* context) = 0;
};

}  // namespace kestrix::mobile
