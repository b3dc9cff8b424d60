/*
 * Lets QML start a haptic feedback without waiting, handing the perform task to detach under the
 * label "haptic feedback".
 */
#include "platform/haptics/qml_haptics.h"

#include "platform/async/detach.h"

namespace kestrix::platform {

void QmlHaptics::selectionClick() {
  detach(haptics_.perform(HapticKind::SelectionClick), QStringLiteral("haptic feedback"));
}

}  // namespace kestrix::platform
