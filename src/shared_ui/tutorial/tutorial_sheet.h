#pragma once

#include <QUrl>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::shared_ui {

// Shows a feature tutorial, a QML file whose root is a TutorialSheet, made with the initial
// `properties`, in a rounded bottom sheet on `navigator`. Answers true when the tutorial was
// finished (the sheet closed with exactly true); false when it was closed or dismissed.
QCoro::Task<bool> showTutorialSheet(platform::Navigator& navigator, QUrl sheet, QVariantMap properties);

}  // namespace kestrix::shared_ui
