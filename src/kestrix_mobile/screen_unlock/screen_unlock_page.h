#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

#include "platform/navigation/navigator.h"

namespace kestrix::l10n {
class AppLocalizations;
}

namespace kestrix::mobile {

class ScreenUnlockCubit;

// The unlock history page as the App opens it from outside the tile (the push action
// "open_screen_unlock_page").
struct ScreenUnlockPage {
  static constexpr char kRouteName[] = "ScreenUnlock";
  static constexpr char kPage[] = "qrc:/Kestrix/ScreenUnlock/ScreenUnlockPage.qml";

  // Pushes the page over `cubit` (with `review`, an AppReview, for the photo page's back
  // button) and completes when it has closed.
  static QCoro::Task<> show(platform::Navigator& navigator, ScreenUnlockCubit& cubit, l10n::AppLocalizations& texts,
                            QObject* review);
};

}  // namespace kestrix::mobile
