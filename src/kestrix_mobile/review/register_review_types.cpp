/*
 * Registers the Kestrix.Review QML module, version 1.0, once per process, after the shared kit.
 */
#include "kestrix_mobile/review/register_review_types.h"

#include <QQmlEngine>
#include <mutex>

#include "kestrix_mobile/review/app_review.h"
#include "shared_ui/kit/qml_file_types.h"
#include "shared_ui/kit/register_shared_ui_types.h"

namespace kestrix::mobile {

void registerReviewTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr const char* uri = "Kestrix.Review";
    shared_ui::registerSharedUiTypes();
    // QML can use an AppReview but not create one; an attempt to create it there fails with the
    // given message.
    qmlRegisterUncreatableType<AppReview>(uri, 1, 0, "AppReview", QStringLiteral("Provided by the App"));
    shared_ui::registerQmlFileTypes(uri, QStringLiteral(":/Kestrix/Review"));
  });
}

}  // namespace kestrix::mobile
