#pragma once

#include <QString>

namespace kestrix::platform {

// The method channel of the browser's content blocker, "<application identifier>/adblocker".
// The App calls "enable", "disable", "getStatus" and "updateRules" ({"force": bool}), each
// answered by a status map; the host calls "activationFinished" after loading new rules.
QString adBlockerChannelName(const QString& applicationIdentifier);

}  // namespace kestrix::platform
