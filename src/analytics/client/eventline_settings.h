#pragma once

#include <QString>

namespace kestrix::analytics {

// The analytics settings of the running app, each a build value that a settings file or the
// host may override. Never logged.

// "analytics.write_key": the analytics project's write key.
QString eventlineWriteKey();
// "analytics.settings_host": the vendor's settings host; answered with the path prefix the
// client's configuration wants ("<host>/v1"). The host's local services point it at
// "http://127.0.0.1:<port>".
QString eventlineSettingsHost();

}  // namespace kestrix::analytics
