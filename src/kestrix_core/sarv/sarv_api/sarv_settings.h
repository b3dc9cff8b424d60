#pragma once

#include <QUrl>

namespace kestrix::core::sarv_settings {

// The setting "sarv.baseUrl" over its build value: the breach-monitoring service's origin,
// "https://..." in production; a loopback "http://127.0.0.1:<port>" points the App at the
// host's local service.
QUrl baseUrl();

}  // namespace kestrix::core::sarv_settings
