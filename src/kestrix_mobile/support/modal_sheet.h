#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QQuickItem;

namespace kestrix::platform {
class Route;
}

namespace kestrix::mobile {

// Puts a bottom sheet on the navigator nearest to `context`: a see-through modal route named
// `name` over a barrier of `barrier` that dismisses it, showing the page `page` with
// `arguments`. The sheet closes with `context` (platform::Route::closeWith): when that item
// goes or its page leaves. Answers the route (its completed signal tells when the sheet
// closed), or null when `context` is in no navigator.
platform::Route* pushModalSheet(QQuickItem* context, const QUrl& page, const QString& name, QVariantMap arguments,
                                QColor barrier);

}  // namespace kestrix::mobile
